/*
 * Checks how one table row becomes a record of 1,034 bytes and back. Each of the 14 fields takes
 * one length byte and a blank-filled text of fixed capacity. handBuiltRecord spells that layout
 * out apart from the encoder, so a wrong offset or filler shows as differing bytes. Rows go from a
 * prepared DrugTable through encodeRow, and decodedRow gives the cells back.
 */
#include "store/drug_record.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp1250.h"
#include "store/drug_table.h"

namespace kordela {
namespace {

// Builds a record by hand from the field layout: length byte, value, blanks.
std::string handBuiltRecord(const std::array<std::string, 14>& values) {
  // Each offset in kOffset is the one before it plus that field's capacity and length byte: 0,
  // then 0 + 10 + 1 = 11, then 11 + 100 + 1 = 112.
  const int capacities[14] = {10, 100, 255, 100, 20, 10, 10, 255, 10, 10, 10, 200, 20, 10};
  std::string bytes;
  for (int k = 0; k < 14; ++k) {
    bytes += static_cast<char>(values[k].size());
    bytes += values[k];
    // A value longer than its capacity would make this unsigned count wrap round, so values must
    // fit.
    bytes.append(capacities[k] - values[k].size(), ' ');
  }
  return bytes;
}

std::string bytesOf(const TDrugRecord& record) { return std::string(record.bytes.data(), record.bytes.size()); }

TEST(TDrugRecord, LayoutMatchesTheFileFormat) {
  EXPECT_EQ(TDrugRecord::kOffset,
            (std::array<std::size_t, 14>{0, 11, 112, 368, 469, 490, 501, 512, 768, 779, 790, 801, 1002, 1023}));
  DrugTable table;
  table.prepare();
  const std::array<std::string, 14> values{"A1",
                                           "Acarbosum",
                                           "Adeksa, tabl., 100 mg",
                                           "30 szt.",
                                           "5909990893423",
                                           "",
                                           "13,94",
                                           "Cukrzyca",
                                           "",
                                           "",
                                           "",
                                           "30%",
                                           "5,47",
                                           "ł"_cp1250};
  for (int c = 0; c < 14; ++c) table.setCell(c, 1, values[c]);
  TDrugRecord record;
  encodeRow(table, 1, record);
  const std::string expected = handBuiltRecord(values);
  ASSERT_EQ(expected.size(), 1034u);
  EXPECT_EQ(bytesOf(record), expected);
}

TEST(TDrugRecord, EmptyRowIsZeroLengthsAndBlanks) {
  DrugTable table;
  table.prepare();
  TDrugRecord record;
  // Bytes of an earlier use would stay visible as x if encodeRow skipped the blanks of empty
  // fields.
  record.bytes.fill('x');
  encodeRow(table, 5, record);
  EXPECT_EQ(bytesOf(record), handBuiltRecord({}));
  EXPECT_EQ(bytesOf(TDrugRecord::empty()), handBuiltRecord({}));
}

TEST(TDrugRecord, LongTextsAreCutToTheFieldCapacity) {
  DrugTable table;
  table.prepare();
  const std::string longName(300, 'n');
  table.setCell(0, 5, "A123456789XYZWV");
  table.setCell(2, 5, longName);
  TDrugRecord record;
  encodeRow(table, 5, record);
  EXPECT_EQ(record.field(0), "A123456789");
  EXPECT_EQ(record.field(2), longName.substr(0, 255));
  // The cast is needed because a plain char may be signed and would then read 255 as -1.
  EXPECT_EQ(static_cast<unsigned char>(record.bytes[112]), 255);
}

TEST(TDrugRecord, ADamagedLengthByteReadsNothingOutsideItsField) {
  TDrugRecord record = TDrugRecord::empty();
  record.setField(0, "A1");
  record.bytes[0] = static_cast<char>(200);  // capacity is 10
  record.bytes[1023] = static_cast<char>(255);
  // The length 200 is held to the capacity 10, which gives the two characters and the eight blanks
  // behind them.
  EXPECT_EQ(record.field(0), std::string("A1") + std::string(8, ' '));
  EXPECT_EQ(record.field(13).size(), 10u);

  const PackedRow row = decodedRow(record);
  EXPECT_EQ(row.cell(0).size(), 10u);
  EXPECT_EQ(row.cell(1), "");
}

}  // namespace
}  // namespace kordela
