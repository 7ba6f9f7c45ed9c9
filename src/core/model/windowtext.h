#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kw {

/// An English text of the core that the window shows in the user's language, with the context its
/// translation is filed under in the window's catalogues. Write it as KW_TRANSLATE_NOOP("Context",
/// "English text") so that the catalogues pick it up; files and the command line keep the English.
struct TextSource {
    const char* context = "";
    const char* english = "";
};

/// A text with its values: the English source carries %1, %2 ... (up to %9), and the values fill
/// them in order, so that a translation can put them where its language wants them.
class WindowText {
public:
    WindowText() = default;
    WindowText(TextSource source, std::vector<std::string> values = {})
        : source_(source), values_(std::move(values))
    {
    }

    const TextSource& source() const { return source_; }
    const std::vector<std::string>& values() const { return values_; }

    /// The English text with its values in place: what files, the command line and the logs write.
    std::string english() const;

private:
    TextSource source_;
    std::vector<std::string> values_;
};

/// Fills %1 .. %9 of a source with the values in order; a % not followed by a digit that names a
/// value stays as it is.
std::string fillPlaceholders(const char* source, const std::vector<std::string>& values);

} // namespace kw

/// Marks a text of the core for the window's catalogues; it is the TextSource itself.
#define KW_TRANSLATE_NOOP(context, text) (::kw::TextSource{context, text})
