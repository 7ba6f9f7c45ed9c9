#pragma once

#include "core/model/windowtext.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace kw {

/// Why something a person asked for cannot be done, in words fit to show them: a file that cannot be
/// read, a setting that makes no sense, a database that refuses. The one failure type of the program:
/// thrown where unwinding is the plain way out, carried in an Expected where a caller decides.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
    explicit Failure(const char* message) : std::runtime_error(message) {}
    /// A message from a layer with a text type of its own (a QString), taken as UTF-8.
    template <class Text, class = decltype(std::declval<const Text&>().toStdString())>
    explicit Failure(const Text& text) : std::runtime_error(text.toStdString())
    {
    }

    /// A message the window shows in the user's language; what() is its English.
    explicit Failure(WindowText text)
        : std::runtime_error(text.english()), windowText_(std::make_shared<const WindowText>(std::move(text)))
    {
    }

    std::string message() const { return what(); }
    /// The message's source and values where it was made as a WindowText, else null.
    const WindowText* windowText() const { return windowText_.get(); }

private:
    std::shared_ptr<const WindowText> windowText_;
};

} // namespace kw
