#pragma once

#include <string_view>

#include "platform/cp1250.h"

// What the window's handlers write into its controls, and what they ask. The
// captions that the layout gives the controls stand beside them in
// tavrin_form_layout.cpp.
namespace kordela::messages {

// The question before a save, in Windows-1250 as the prompter takes it.
inline constexpr std::string_view kConfirmSave = "UWAGA! jeżeli mam zapisac tabele do pliku, kliknij Ok"_cp1250;
// The question at the end while an import is not saved.
inline constexpr std::string_view kSaveBeforeEnd =
    " Tabela nie jest zapisana w pliku Tavrin.Tbx. Zapisać ją przed zakończeniem?"_cp1250;

// The busy label while the import or the save runs, and otherwise.
inline constexpr const char* kBusy = "czekaj";
inline constexpr const char* kIdle = "..";
// The headline until a press on the table shows a table description.
inline constexpr const char* kHeadlineAtStart = "..";
// The progress dialog's text while a list is read.
inline constexpr const char* kReadingList = " Wczytywanie listy...";

}  // namespace kordela::messages
