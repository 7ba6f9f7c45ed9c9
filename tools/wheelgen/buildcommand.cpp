#include "buildcommand.h"

#include "core/filtration/wheels/wheelcover.h"
#include "core/filtration/wheels/wheelfile.h"
#include "core/filtration/wheels/wheeltable.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <filesystem>
#include <iostream>
#include <optional>

namespace kw::wheelgen {

namespace {

constexpr const char* kConnectionName = "wheelgen";

/// Every wheel type's wheel for every pool size, read and checked; nothing when any table is missing,
/// malformed or breaks its promise.
std::optional<std::vector<filtration::Wheel>> readCheckedWheels(const std::filesystem::path& folder)
{
    std::vector<filtration::Wheel> wheels;
    for (const filtration::WheelType& type : filtration::kWheelTypes) {
        for (int poolSize = filtration::smallestWheelPool(type.ticketSize);
             poolSize <= filtration::largestWheelPool(type.ticketSize); ++poolSize) {
            const std::string name = filtration::wheelTableName(poolSize, type.suffix);
            Expected<filtration::Wheel> read =
                filtration::readWheelFile(folder / (name + ".txt"), poolSize, type.ticketSize);
            if (!read) {
                std::cerr << "kw_wheelgen build: " << read.message() << '\n';
                return std::nullopt;
            }
            read->guarantee = type.guarantee;
            const filtration::WheelCoverCheck check = filtration::checkWheelCover(*read);
            if (!check.ok()) {
                std::cerr << "kw_wheelgen build: table " << name << ": "
                          << (check.fault.empty()
                                  ? std::to_string(check.uncoveredCount) + " draws share fewer than " +
                                        std::to_string(type.guarantee) +
                                        " numbers with every ticket, the first " +
                                        filtration::formatWheelItem(*check.firstUncovered)
                                  : check.fault)
                          << '\n';
                return std::nullopt;
            }
            wheels.push_back(*read);
        }
    }
    return wheels;
}

bool writeDatabase(const QString& path, const std::vector<filtration::Wheel>& wheels)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    db.setDatabaseName(path);
    if (!db.open()) {
        std::cerr << "kw_wheelgen build: " << db.lastError().text().toStdString() << '\n';
        return false;
    }
    QSqlQuery query(db);
    bool ok = db.transaction();
    for (const filtration::Wheel& wheel : wheels) {
        // Table names start with digits, so they are always quoted.
        const QString table =
            QLatin1Char('"') +
            QString::fromStdString(filtration::wheelTableName(
                wheel.poolSize, filtration::wheelTypeOf(wheel.ticketSize, wheel.guarantee)->suffix)) +
            QLatin1Char('"');
        ok = ok && query.exec(QStringLiteral("CREATE TABLE %1 (item TEXT NOT NULL)").arg(table));
        ok = ok && query.prepare(QStringLiteral("INSERT INTO %1 (item) VALUES (?)").arg(table));
        for (std::size_t i = 0; ok && i < wheel.tickets.size(); ++i) {
            query.addBindValue(QString::fromStdString(filtration::formatWheelItem(wheel.tickets[i])));
            ok = query.exec();
        }
    }
    ok = ok && db.commit();
    if (!ok) {
        const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
        std::cerr << "kw_wheelgen build: " << error.text().toStdString() << '\n';
    }
    query = QSqlQuery();
    db.close();
    return ok;
}

} // namespace

int runBuildCommand(int argc, char** argv, const std::vector<std::string>& args)
{
    std::filesystem::path in;
    std::filesystem::path out;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--in") {
            in = args[i + 1];
        } else if (args[i] == "--out") {
            out = args[i + 1];
        }
    }
    if (in.empty() || out.empty() || args.size() != 4) {
        std::cerr << "usage: kw_wheelgen build --in DIR --out FILE\n";
        return 2;
    }
    const std::optional<std::vector<filtration::Wheel>> wheels = readCheckedWheels(in);
    if (!wheels) {
        return 1;
    }

    QCoreApplication application(argc, argv);
    std::error_code error;
    std::filesystem::create_directories(out.parent_path(), error);
    // Built under a temporary name and renamed, so a failed run never leaves a partial database.
    const QString target = QString::fromStdString(out.string());
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    bool ok = writeDatabase(temporary, *wheels);
    QSqlDatabase::removeDatabase(kConnectionName);
    ok = ok && (!QFile::exists(target) || QFile::remove(target)) && QFile::rename(temporary, target);
    if (!ok) {
        QFile::remove(temporary);
        std::cerr << "kw_wheelgen build: cannot write " << out.string() << '\n';
        return 1;
    }
    std::size_t tickets = 0;
    for (const filtration::Wheel& wheel : *wheels) {
        tickets += wheel.tickets.size();
    }
    std::cout << "wheel database: " << wheels->size() << " tables, " << tickets << " tickets\n";
    return 0;
}

} // namespace kw::wheelgen
