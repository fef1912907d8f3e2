/*
 * Writes a small JSON table to a temporary directory, loads it and checks that symbol names
 * resolve to files beside it.
 */
#include "platform/ui/IconTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tessarune::ui::IconTable;

TEST(IconTable, ReadsBothEntryFormsRelativeToTheTableAndToleratesGaps)
{
    QTemporaryDir dir;
    QFile table(dir.filePath("icons.json"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(R"({"xmark.square": "xmark.square.svg", "record.circle": {"file": "rec.svg"}, "broken": 3})");
    table.close();

    IconTable &icons = IconTable::shared();
    // The missing file goes first, while the table has no entry that a failed load might leave
    // standing.
    icons.loadFrom(dir.filePath("missing.json")); // logged, nothing loaded
    EXPECT_FALSE(icons.contains("xmark.square"));

    icons.loadFrom(table.fileName());
    EXPECT_EQ(icons.filePath("xmark.square"), dir.filePath("xmark.square.svg"));
    EXPECT_EQ(icons.url("record.circle"), QUrl::fromLocalFile(dir.filePath("rec.svg")));
    // A number is neither accepted form; it yields an empty path without spoiling its neighbours.
    EXPECT_TRUE(icons.filePath("broken").isEmpty());
    EXPECT_TRUE(icons.url("no.such.symbol").isEmpty());
}

} // namespace
