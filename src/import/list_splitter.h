#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace kordela {

// A list row's fourteen fields: field k (1 to 14) in element k - 1, empty
// where the row has fewer fields.
inline constexpr int kListFields = 14;
using ListFields = std::array<std::string_view, kListFields>;
// Called once per row; the views are valid only during the call.
using RowSink = std::function<void(const ListFields&)>;

// What cuts a list's text into rows, taking it in blocks cut anywhere.
class ListSplitter {
 public:
  virtual ~ListSplitter() = default;
  // Takes the next block. Once the list's end has been met the rest is
  // ignored; ended() tells the caller to stop reading.
  virtual void feed(std::string_view block) = 0;
  // Passes on the last row when it has no line end. Call once, after the last block.
  virtual void finish() = 0;
  virtual bool ended() const noexcept = 0;
};

// What separates the fields of a list's rows.
enum class FieldSeparator : char {
  Tab = '\t',       // the list as exported: a tab ends a field, no quoting
  Semicolon = ';',  // CSV, as spreadsheets save it where the decimal mark is a comma
  Comma = ',',      // CSV, as spreadsheets save it elsewhere
};

// The tab-separated list reader for Tab, the CSV reader otherwise.
std::unique_ptr<ListSplitter> makeListSplitter(FieldSeparator separator, RowSink sink);

}  // namespace kordela
