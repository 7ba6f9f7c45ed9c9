#include "data/officialsources.h"

#include "core/model/failure.h"
#include "data/quotedtext.h"
#include "data/settings.h"

#include <QUrl>
#include <algorithm>

namespace kw::data {

namespace {

struct BuiltInSource {
    const char* shortName;
    const char* value;
};

// The operators' own public addresses of the shipped games' results.
constexpr BuiltInSource kBuiltInSources[] = {
    {"AUSATLOTTO", "tatts https://tatts.com/LottoHistoricWinningNumbers/Tattslotto.csv"},
    {"BRMEGASENA", "caixa https://servicebus2.caixa.gov.br/portaldeloterias/api/megasena"},
    {"CA649", "bclc https://www.playnow.com/resources/documents/downloadable-numbers/649.zip"},
    {"CALOTTOMAX", "lottomax https://www.playnow.com/resources/documents/downloadable-numbers/LOTTOMAX.zip"},
    {"EUROMILLIONS", "fdj https://media.fdj.fr/static-draws/csv/euromillions/euromillions_202002.zip"},
    {"PLLOTTO", "lottopl https://www.lotto.pl/api/lotteries/draw-results/"
                "by-gametype?game=Lotto&index=1&size=100&sort=drawDate&order=DESC"},
    {"TXLOTTO", "texas https://www.texaslottery.com/export/sites/lottery/Games/Lotto_Texas/Winning_Numbers/"
                "lottotexas.csv"},
    {"UKLOTTO59", "uk https://www.national-lottery.co.uk/results/lotto/draw-history/csv"},
    // New York State's open data: the draws of every state, the numbers of the national games.
    {"USMEGAMILLIONS", "ny https://data.ny.gov/api/views/5xaw-6ayf/rows.csv?accessType=DOWNLOAD"},
    {"USPOWERBALL", "ny https://data.ny.gov/api/views/d6yy-54nr/rows.csv?accessType=DOWNLOAD"},
};

QString builtInValue(const QString& shortName)
{
    for (const BuiltInSource& source : kBuiltInSources) {
        if (shortName == QLatin1String(source.shortName)) {
            return QString::fromLatin1(source.value);
        }
    }
    return {};
}

} // namespace

std::optional<OfficialSource> readSourceValue(const QString& value)
{
    const QStringList parts = value.simplified().split(QLatin1Char(' '));
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto format = maintenance::officialFormatNamed(parts[0].toStdString());
    const QUrl url(parts[1], QUrl::StrictMode);
    if (!format || !url.isValid() || url.host().isEmpty()) {
        return std::nullopt;
    }
    return OfficialSource{*format, parts[1]};
}

std::optional<OfficialSource> officialSource(const Settings& settings, const QString& shortName)
{
    const QString section = QString::fromLatin1(kSourcesSection);
    const QString value = settings.textValue(section, shortName, builtInValue(shortName));
    if (value.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const std::optional<OfficialSource> source = readSourceValue(value);
    if (!source) {
        throw Failure(QStringLiteral("The source of %1 in %2, %3, is not a results format and a web address "
                                     "such as \"bclc https://www.example.org/649.zip\".")
                          .arg(quoted(shortName), settings.filePath(), quoted(value)));
    }
    return source;
}

QStringList gamesWithSources(const Settings& settings)
{
    QStringList names = settings.keys(QString::fromLatin1(kSourcesSection));
    for (const BuiltInSource& source : kBuiltInSources) {
        names << QString::fromLatin1(source.shortName);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&settings](const QString& name) {
                                   return settings
                                       .textValue(QString::fromLatin1(kSourcesSection), name,
                                                  builtInValue(name))
                                       .trimmed()
                                       .isEmpty();
                               }),
                names.end());
    return names;
}

} // namespace kw::data
