#pragma once

// What the window's handlers write into its controls. The captions that the
// layout gives the controls stand beside them in tavrin_form_layout.cpp.
namespace kordela::messages {

// The busy label while the import or the save runs, and otherwise.
inline constexpr const char* kBusy = "czekaj";
inline constexpr const char* kIdle = "..";
// The headline until a press on the table shows a table description.
inline constexpr const char* kHeadlineAtStart = "..";
// The progress dialog's text while a list is read.
inline constexpr const char* kReadingList = " Wczytywanie listy...";

}  // namespace kordela::messages
