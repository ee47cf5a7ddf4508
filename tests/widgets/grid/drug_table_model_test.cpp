#include "widgets/grid/drug_table_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "store/drug_table.h"
#include "support/qstring_printer.h"

namespace kordela {
namespace {

// Gathers what Qt's model checker reports while it lives.
class ModelCheckReports {
 public:
  ModelCheckReports() : previous_(qInstallMessageHandler(&ModelCheckReports::handle)) { reports().clear(); }
  ~ModelCheckReports() { qInstallMessageHandler(previous_); }
  ModelCheckReports(const ModelCheckReports&) = delete;
  ModelCheckReports& operator=(const ModelCheckReports&) = delete;

  static QStringList& reports() {
    static QStringList gathered;
    return gathered;
  }

 private:
  static void handle(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (context.category && std::strcmp(context.category, "qt.modeltest") == 0) reports() << text;
  }

  QtMessageHandler previous_;
};

// Each change of the table reaches the view as the signals and counts that
// Qt's own checker expects of a well-behaved model: the preparation that
// gives the table its shape, one row, and a whole imported list written
// past the rows in view.
TEST(DrugTableModel, KeepsQtsModelRulesThroughPreparationAndWrites) {
  ModelCheckReports checks;
  DrugTable table;
  DrugTableModel model(table);
  const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

  table.prepare();
  QApplication::processEvents();
  ASSERT_EQ(model.rowCount(), 2999);
  ASSERT_EQ(model.columnCount(), 13);

  const std::array<std::string_view, DrugTable::kColumns> one{"a", "b", "c", "d", "e", "f", "g",
                                                              "h", "i", "j", "k", "l", "m", "n"};
  table.setRow(7, one);
  QApplication::processEvents();
  EXPECT_EQ(model.headerData(6, Qt::Vertical).toString(), "a");
  EXPECT_EQ(model.index(6, 12).data().toString(), "n");

  std::array<std::string, DrugTable::kColumns> line;
  std::array<std::string_view, DrugTable::kColumns> views;
  for (int row = 1; row < 10000; ++row) {
    for (int column = 0; column < DrugTable::kColumns; ++column) {
      line[column] = std::to_string(row) + "/" + std::to_string(column);
      views[column] = line[column];
    }
    table.setRow(row, views);
  }
  QApplication::processEvents();
  EXPECT_EQ(model.rowCount(), 2999);
  EXPECT_EQ(model.index(2998, 12).data().toString(), "2999/13");

  EXPECT_TRUE(ModelCheckReports::reports().isEmpty()) << ModelCheckReports::reports().join('\n').toStdString();
}

}  // namespace
}  // namespace kordela
