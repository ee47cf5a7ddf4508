#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "store/drug_table.h"
#include "store/record_store.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace kordela::test {

// A program's store in a fresh current folder of its own.
class RecordStoreTest : public ::testing::Test {
 protected:
  RecordStoreTest() : inDir(dir.path()) { table.prepare(); }

  // A fresh run of the program in the same folder: store, table and prompts.
  void restart() {
    store = std::make_unique<RecordStore>();
    table = DrugTable();
    table.prepare();
    user = test::FakePrompter();
    store->openAtStartup(user, user);
  }

  test::TempDir dir;
  test::ScopedCurrentDir inDir;
  DrugTable table;
  test::FakePrompter user;
  std::unique_ptr<RecordStore> store = std::make_unique<RecordStore>();
};

}  // namespace kordela::test
