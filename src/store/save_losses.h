#pragma once

namespace kordela {

class DrugTable;
class Prompter;
class RecordStore;

// The questions before a save that would destroy stored medicines, asked
// after the save's own confirmation and before anything is written: a table
// that holds no medicine over a record file that holds some, and a table that
// shows fewer rows than the last load read. No is their default button, so
// that Enter and Escape keep both files as they are. True when the save may
// go on: no question applied, or the user answered Yes.
bool agreeToSaveLosses(const DrugTable& table, const RecordStore& store, Prompter& prompter);

}  // namespace kordela
