// Any rows, with any kind of value in any column, in the groove store's table: loading them gives only
// records that make a sound groove, and those load into the engine's state and rebuild into a sequence.

#include "FuzzInput.h"
#include "engine/SequenceBuilder.h"
#include "engine/model/GrooveLoad.h"
#include "engine/model/GrooveModel.h"
#include "platform/store/ModelContext.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kConnection = QStringLiteral("fuzz-store");

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "store records fuzz: %s\n", what);
        std::abort();
    }
}

QVariant cell(FuzzInput &input)
{
    switch (input.below(6)) {
    case 0: return QVariant();
    case 1: return QVariant::fromValue(input.value<qint64>());
    case 2: return QVariant(input.value<double>());
    case 3: return QVariant(QString::fromUtf8(input.text()));
    case 4: return QVariant(QByteArray::fromStdString(input.text()));
    default: return QVariant(QUuid::createUuid().toString(QUuid::WithoutBraces)); // a usable identity
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}); // skipped rows say so
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    check(db.open(), "the store does not open");
    // Columns without types or constraints: any value goes in any of them, as in a store edited by hand.
    QStringList columns{QStringLiteral("id")};
    for (const auto &attribute : GrooveModel::schema().attributes)
        columns << attribute.name;
    check(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE GrooveModel (%1)").arg(columns.join(u','))),
          "the table cannot be made");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    QSqlDatabase db = QSqlDatabase::database(kConnection, false);
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM GrooveModel"));
    const int columns = 1 + int(GrooveModel::schema().attributes.size());
    for (unsigned row = input.below(6); row > 0 && !input.empty(); --row) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO GrooveModel VALUES (%1)")
                           .arg(QStringList(columns, QStringLiteral("?")).join(u',')));
        for (int c = 0; c < columns; ++c)
            insert.addBindValue(cell(input));
        insert.exec();
    }

    tessarune::store::ModelContext context(kConnection, GrooveModel::schema());
    for (const auto &record : context.fetchAll()) {
        const auto model = GrooveModel::fromRecord(record);
        check(model.has_value(), "a loaded record that is not a usable groove");
        const GrooveLoad load = grooveLoad(*model->makeGroove());
        for (int level = 0; level < 6; ++level)
            sequence::buildSequence(load.channelsPatternsArr, level);
    }
    return 0;
}
