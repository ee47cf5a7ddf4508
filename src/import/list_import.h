#pragma once

#include <string>

namespace kordela {

class DrugTable;

// Fills the drug table from a tab-separated list, one line per row from
// row 1, the fourteen fields of a line going to columns 0 to 13 (all fourteen
// written, the empty ones too). Streams the file: memory stays bounded by the
// longest line. Returns the number of lines read. Opening and reading failures
// throw InOutError; rows read before a failure keep their new values.
int importList(const std::string& path, DrugTable& table);

}  // namespace kordela
