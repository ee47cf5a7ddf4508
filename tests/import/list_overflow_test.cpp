/*
 * Checks that the overflow message appears only when the list has more lines than the table has
 * rows.
 */
#include <gtest/gtest.h>

#include "import/list_overflow.h"

namespace kordela {
namespace {

TEST(ListOverflowMessage, OnlyForAListLongerThanTheTable) {
  EXPECT_FALSE(listOverflowMessage(0, 2999));
  EXPECT_FALSE(listOverflowMessage(2999, 2999));
  // The first row not shown is 2999 + 1. The literal is split where a letter would otherwise
  // extend a hex escape.
  EXPECT_EQ(listOverflowMessage(4343, 2999),
            " Lista ma 4343 pozycji, a tabela mie\x9C" "ci 2999 - pozycje od 3000-nej nie b\xEA" "d\xB9"
            " pokazane, wyszukiwane ani zapisane");
}

}  // namespace
}  // namespace kordela
