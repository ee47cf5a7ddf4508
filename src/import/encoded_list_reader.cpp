#include "import/encoded_list_reader.h"

#include <algorithm>

namespace kordela {
namespace {

std::string_view byteOrderMarkOf(ListEncoding encoding) {
  switch (encoding) {
    case ListEncoding::Utf8:
      return "\xEF\xBB\xBF";
    case ListEncoding::Utf16LittleEndian:
      return "\xFF\xFE";
    case ListEncoding::Utf16BigEndian:
      return "\xFE\xFF";
    case ListEncoding::SingleByte:
      break;
  }
  return {};
}

}  // namespace

EncodedListReader::EncodedListReader(ListEncoding encoding, ListSplitter& splitter)
    : reader_(splitter), byteOrderMark_(byteOrderMarkOf(encoding)) {
  if (encoding != ListEncoding::SingleByte) converter_.emplace(encoding);
}

void EncodedListReader::feed(std::string_view block) {
  if (!byteOrderMark_.empty() && !dropByteOrderMark(block)) return;
  passOn(block);
}

void EncodedListReader::finish() {
  if (!byteOrderMark_.empty()) {  // a list shorter than the mark
    byteOrderMark_ = {};
    passOn(start_);
  }
  if (converter_ && !reader_.ended()) {
    converted_.clear();
    converter_->finish(converted_);
    reader_.feed(converted_);
  }
  reader_.finish();
}

// Gathers the list's first bytes until they show whether it starts with the
// mark; false while that is still open. Leaves in `block` what is to be passed on.
bool EncodedListReader::dropByteOrderMark(std::string_view& block) {
  const std::size_t wanted = byteOrderMark_.size() - start_.size();
  start_.append(block.substr(0, wanted));
  block.remove_prefix(std::min(wanted, block.size()));
  if (start_.size() < byteOrderMark_.size()) return false;
  const bool marked = start_ == byteOrderMark_;
  byteOrderMark_ = {};
  if (!marked) passOn(start_);
  return true;
}

void EncodedListReader::passOn(std::string_view block) {
  if (!converter_) {
    reader_.feed(block);
    return;
  }
  if (reader_.ended()) return;
  converted_.clear();
  converter_->convert(block, converted_);
  if (converted_.empty()) return;
  // What follows the end mark is converted with the block but never read. A
  // character replaced by nothing just before the mark is at its offset too.
  const std::size_t endMark = endMarkOffset(converted_, previous_);
  if (endMark != std::string_view::npos) {
    const auto& at = converter_->replacedAt();
    pastEndMark_ += std::count_if(at.begin(), at.end(), [&](std::size_t offset) { return offset > endMark; });
  }
  previous_ = converted_.back();
  reader_.feed(converted_);
}

}  // namespace kordela
