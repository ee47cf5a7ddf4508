#pragma once

#include <string_view>

#include "platform/cp1250.h"
#include "platform/plural.h"

// What the record store and the table tell the user, in Windows-1250; the
// window shows the texts of a save's moments when the store reports them. %1
// and %2 stand for the numbers filled in (fillIn).
namespace kordela::messages {

inline constexpr std::string_view kNoTempFile = " Brak pliku Temp.Tbx, utworzę nowy"_cp1250;
inline constexpr std::string_view kNoRecordFile =
    " Brak pliku leków refundowanych, wczytaj po raz 1-szy, funkcja serwis"_cp1250;
inline constexpr std::string_view kFirstSave = " Plik leków zapisujemy po raz 1-szy"_cp1250;
inline constexpr std::string_view kFolderBusy =
    " Plik Tavrin.Tbx zapisuje teraz inny program - spróbuj za chwilę"_cp1250;
inline constexpr std::string_view kSavedButNotInTemp = " Tabela zapisana w Tavrin.Tbx, ale nie w Temp.Tbx: "_cp1250;

// %1 the medicines, %2 the medicine rows the table has now, %3 the form of
// "pozycja" after %1 (kPositions). After "do" the genitive fits every count.
inline constexpr std::string_view kGrowListTable =
    " Lista ma %1 %3, a tabela mieści %2. Powiększyć tabelę do %1 pozycji?"_cp1250;
inline constexpr std::string_view kGrowLoadedTable =
    " Plik Tavrin.Tbx ma %1 %3, a tabela mieści %2. Powiększyć tabelę do %1 pozycji?"_cp1250;
inline constexpr PolishNounForms kPositions{"pozycję"_cp1250, "pozycje", "pozycji"};

// Before a save that would destroy stored medicines. %1 the records of
// "Tavrin.Tbx" that hold a value.
inline constexpr std::string_view kSaveEmptyTable =
    " Tabela jest pusta. Zapisać pustą tabelę zamiast %1 pozycji z pliku Tavrin.Tbx?"_cp1250;
// %1 the medicine rows the table shows, %2 the records the last load read.
inline constexpr std::string_view kSaveFewerRows =
    " Tabela pokazuje %1 z %2 pozycji pliku Tavrin.Tbx. Zapisać tylko %1?"_cp1250;

// At a load that finds what an unfinished in-place save leaves.
inline constexpr std::string_view kUnfinishedSave =
    " Zapis pliku Tavrin.Tbx został przerwany. Wczytać całą tabelę z pliku Temp.Tbx?"_cp1250;
// After the table came from "Temp.Tbx" but "Tavrin.Tbx" could not be written
// again; the runtime's text follows.
inline constexpr std::string_view kLoadedButNotRepaired =
    " Tabela wczytana z pliku Temp.Tbx, ale nie zapisana w pliku Tavrin.Tbx: "_cp1250;

}  // namespace kordela::messages
