#include "data/officialjson.h"

#include "core/maintenance/official/officialfields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <string_view>

namespace kw::data {

JsonValue jsonValueFrom(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return JsonValue::boolean(value.toBool());
    case QJsonValue::Double:
        return JsonValue::number(value.toDouble());
    case QJsonValue::String:
        return JsonValue::string(value.toString().toStdString());
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        JsonValue::Array items;
        items.reserve(static_cast<std::size_t>(array.size()));
        for (const QJsonValue& item : array) {
            items.push_back(jsonValueFrom(item));
        }
        return JsonValue::array(std::move(items));
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        JsonValue::Object members;
        members.reserve(static_cast<std::size_t>(object.size()));
        for (auto it = object.begin(); it != object.end(); ++it) {
            members.emplace_back(it.key().toStdString(), jsonValueFrom(it.value()));
        }
        return JsonValue::object(std::move(members));
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return JsonValue();
}

Expected<JsonValue> parseOfficialJson(const QByteArray& bytes)
{
    const std::string page = maintenance::webPageProblem(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!page.empty()) {
        return Failure(page);
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return Failure(QStringLiteral("the results are no JSON: %1 at byte %2")
                           .arg(error.errorString())
                           .arg(error.offset));
    }
    if (document.isObject()) {
        return jsonValueFrom(document.object());
    }
    if (document.isArray()) {
        return jsonValueFrom(document.array());
    }
    return Failure("the results are no JSON object or array");
}

} // namespace kw::data
