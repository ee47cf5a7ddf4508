#!/usr/bin/env python3
"""Writes the bundled sample data into data/.

- data/LekTytul.Tbx: 42 column titles, three groups of 14 (general part, section A, section B)
- data/LekOpisTab.tbx: one description of the whole table per group
- data/lista-przykladowa.txt: an invented list to import, tab-separated, 14 fields a line
- data/lista-przykladowa-utf8.txt: the same list in UTF-8, as an office suite on Linux saves it

Every medicine, trade name, EAN code and price here is made up. The files are written in
Windows-1250 with CR LF line ends, the way the program reads them; the UTF-8 list (CR LF, no
byte-order mark) is there to try the import's conversion. The output depends on
nothing but this script, so running it again gives the same bytes.

Usage: python3 tools/make-sample-data.py
"""

from dataclasses import dataclass, field
from pathlib import Path
import re

DATA_DIR = Path(__file__).resolve().parent.parent / "data"
ENCODING = "cp1250"
LINE_END = "\r\n"

# Bytes each column keeps in the record file; longer values are cut when the table is saved.
CAPACITIES = (10, 100, 255, 100, 20, 10, 10, 255, 10, 10, 10, 200, 20, 10)

# ---------------------------------------------------------------------------------------------
# Column titles and table descriptions

COMMON_TITLES = (
    None,  # column 0 is worded per group
    "Substancja czynna",
    "Nazwa, postać i dawka leku",
    "Zawartość opakowania",
    "Kod EAN",
    "Termin wejścia w życie decyzji",
    "Okres obowiązywania decyzji",
    "Grupa limitowa",
)

TITLE_GROUPS = (
    # group 0: the general part of the list (sections C, D and anything else)
    ("Kod części i pozycji na liście",
     "Substancja czynna lub rodzaj produktu",
     "Nazwa, postać i dawka",
     *COMMON_TITLES[3:],
     "Cena hurtowa brutto [zł]",
     "Cena detaliczna [zł]",
     "Wysokość limitu finansowania [zł]",
     "Zakres wskazań objętych refundacją",
     "Poziom odpłatności",
     "Wysokość dopłaty świadczeniobiorcy [zł]"),
    # group 1: section A, medicines dispensed in a pharmacy on prescription
    ("Pozycja w części A (apteka, na receptę)",
     *COMMON_TITLES[1:],
     "Cena hurtowa brutto [zł]",
     "Cena detaliczna w aptece [zł]",
     "Wysokość limitu finansowania [zł]",
     "Zakres wskazań objętych refundacją",
     "Poziom odpłatności pacjenta",
     "Dopłata pacjenta w aptece [zł]"),
    # group 2: section B, medicines given within a drug programme
    ("Pozycja w części B (program lekowy)",
     *COMMON_TITLES[1:],
     "Urzędowa cena zbytu [zł]",
     "Cena hurtowa brutto [zł]",
     "Wysokość limitu finansowania [zł]",
     "Program lekowy, w którym lek jest dostępny",
     "Poziom odpłatności w programie",
     "Dopłata pacjenta [zł]"),
)

TABLE_DESCRIPTIONS = (
    "Wykaz leków refundowanych, część ogólna: leki w chemioterapii (C) oraz środki spożywcze "
    "do celów medycznych i wyroby medyczne (D).",
    "Część A: leki refundowane dostępne w aptece na receptę, z ceną detaliczną, limitem "
    "finansowania i dopłatą pacjenta.",
    "Część B: leki dostępne dla pacjenta bezpłatnie w ramach programów lekowych, wydawane przez "
    "szpital realizujący program.",
)

# ---------------------------------------------------------------------------------------------
# The invented list


@dataclass
class Product:
    brand: str
    form: str
    doses: list
    packs: list          # (content of the pack, number of units priced)
    unit_price: float    # wholesale price of one unit of the first dose, zł
    indication: str = None   # overrides the substance's indication
    name: str = None         # overrides "brand, form, dose"


@dataclass
class Substance:
    section: str
    name: str
    group: str
    indication: str
    level: str
    products: list = field(default_factory=list)


def P(brand, form, doses, packs, unit_price, **extra):
    return Product(brand, form, doses, packs, unit_price, **extra)


ALL = "We wszystkich zarejestrowanych wskazaniach na dzień wydania decyzji"

# Indications longer than the 200 bytes that the record file keeps for them.
LONG_ENOXAPARIN = (
    "Profilaktyka i leczenie żylnej choroby zakrzepowo-zatorowej; leczenie pomostowe u chorych ze "
    "sztuczną zastawką serca lub migotaniem przedsionków; profilaktyka powikłań zakrzepowych w ciąży "
    "i połogu u kobiet z trombofilią lub po przebytej zakrzepicy; profilaktyka zakrzepicy u chorych "
    "na nowotwory złośliwe")
LONG_ASPART = (
    "Cukrzyca typu 1 u dorosłych i dzieci; cukrzyca typu 2 u chorych nieuzyskujących wyrównania "
    "glikemii mimo stosowania insuliny ludzkiej; cukrzyca ciężarnych i cukrzyca rozpoznana w ciąży; "
    "cukrzyca w przebiegu mukowiscydozy lub po przeszczepieniu narządu")
LONG_OLANZAPINE = (
    "Schizofrenia; choroba afektywna dwubiegunowa; zaburzenia psychotyczne i zaburzenia zachowania w "
    "przebiegu otępienia u chorych, u których inne leki przeciwpsychotyczne okazały się nieskuteczne "
    "lub źle tolerowane; stany pobudzenia w przebiegu zespołów zależności")
LONG_MONTELUKAST = (
    "Astma oskrzelowa u dzieci od 6. miesiąca życia, jako leczenie wspomagające u chorych "
    "niedostatecznie kontrolowanych wziewnymi kortykosteroidami; zapobieganie skurczowi oskrzeli "
    "wywołanemu wysiłkiem; alergiczny nieżyt nosa współistniejący z astmą oskrzelową")
LONG_INFLIXIMAB = (
    "Leczenie chorych z aktywną postacią zesztywniającego zapalenia stawów kręgosłupa, "
    "łuszczycowego zapalenia stawów, wrzodziejącego zapalenia jelita grubego oraz choroby "
    "Leśniowskiego-Crohna u dorosłych i dzieci od 6. roku życia, po niepowodzeniu leczenia "
    "standardowego (ICD-10: M45, L40.5, K51, K50)")

# A trade name longer than the 100 bytes of most text columns (the name column keeps 255).
LONG_ASPART_NAME = (
    "Aspartin Rapid, roztwór do wstrzykiwań we wstrzykiwaczu półautomatycznym z licznikiem dawek "
    "i blokadą podania podwójnego, 100 j./ml")
# A trade name longer than the 255 bytes of the name column.
LONG_STRIP_NAME = (
    "Glikosens Pro, paski testowe do oznaczania stężenia glukozy we krwi włośniczkowej i żylnej, "
    "przeznaczone wyłącznie do glukometru Glikosens Pro z automatycznym kodowaniem, pomiarem ciał "
    "ketonowych i pamięcią 500 wyników, w opakowaniu z roztworem kontrolnym i instrukcją używania "
    "w języku polskim")
# A product type longer than the 100 bytes of the substance column.
LONG_PKU_SUBSTANCE = (
    "Mieszanina aminokwasów bez fenyloalaniny z dodatkiem witamin, składników mineralnych, "
    "pierwiastków śladowych i kwasu dokozaheksaenowego (DHA)")

STATINS = "Leki hipolipemizujące - statyny"
BETA_BLOCKERS = "Leki beta-adrenolityczne - kardioselektywne"
SARTANS = "Antagoniści receptora angiotensyny II - sartany"
SSRI = "Leki przeciwdepresyjne - selektywne inhibitory wychwytu zwrotnego serotoniny"
LOOP_DIURETICS = "Leki moczopędne - diuretyki pętlowe"
VITAMIN_K_ANTAGONISTS = "Antagoniści witaminy K - pochodne kumaryny"

TABS = "tabl."
FILM_TABS = "tabl. powl."
HARD_CAPS = "kaps. twarde"
PEN = "roztwór do wstrzykiwań we wstrzykiwaczu"
SYRINGE = "roztwór do wstrzykiwań w ampułko-strzykawce"
INFUSION = "koncentrat do sporządzania roztworu do infuzji"


def pcs(n, blisters=None):
    text = f"{n} szt."
    if blisters:
        text += f" ({blisters} blist.po {n // blisters} szt.)"
    return (text, n)


SECTION_A = [
    Substance("A", "Acenocoumarolum", VITAMIN_K_ANTAGONISTS, ALL, "ryczałt", [
        P("Kumarinox", TABS, ["1 mg", "4 mg"], [pcs(60)], 0.21),
        P("Sintrocen", TABS, ["4 mg"], [pcs(20), pcs(60, 6)], 0.33),
    ]),
    Substance("A", "Acidum valproicum + Natrii valproas",
              "Leki przeciwpadaczkowe - kwas walproinowy i jego sole",
              "Padaczka; choroba afektywna dwubiegunowa", "ryczałt", [
        P("Walprolek Chrono", "tabl. powl. o przedłużonym uwalnianiu", ["300 mg", "500 mg"],
          [pcs(30), pcs(100)], 0.27),
    ]),
    Substance("A", "Allopurinolum", "Leki przeciwdnawe - inhibitory oksydazy ksantynowej",
              "Dna moczanowa; hiperurykemia w przebiegu leczenia przeciwnowotworowego", "30%", [
        P("Alopurex", TABS, ["100 mg", "300 mg"], [pcs(50)], 0.09),
        P("Urikal", TABS, ["100 mg", "300 mg"], [pcs(30), pcs(60)], 0.11),
    ]),
    Substance("A", "Amlodipinum", "Antagoniści wapnia - pochodne dihydropirydyny",
              "Nadciśnienie tętnicze; stabilna dławica piersiowa", "30%", [
        P("Amlodor", TABS, ["5 mg", "10 mg"], [pcs(30), pcs(90)], 0.12),
        P("Amlopress", TABS, ["5 mg", "10 mg"], [pcs(30)], 0.14),
        P("Vasoria", TABS, ["5 mg", "10 mg"], [pcs(30, 3)], 0.13),
    ]),
    Substance("A", "Amoxicillinum", "Penicyliny o szerokim spektrum do stosowania doustnego",
              ALL, "50%", [
        P("Amoksilen", HARD_CAPS, ["500 mg"], [pcs(16)], 0.52),
        P("Amoksilen", "proszek do sporządzania zawiesiny doustnej", ["250 mg/5 ml"],
          [("1 butelka 100 ml", 20)], 0.31),
        P("Moxibiot", FILM_TABS, ["500 mg", "1000 mg"], [pcs(16)], 0.55),
        P("Moxibiot Junior", "tabl. do sporządzania zawiesiny doustnej", ["250 mg"],
          [pcs(20)], 0.41),
    ]),
    Substance("A", "Amoxicillinum + Acidum clavulanicum",
              "Penicyliny z inhibitorem beta-laktamazy do stosowania doustnego", ALL, "50%", [
        P("Amoksilen Duo", FILM_TABS, ["500 mg + 125 mg", "875 mg + 125 mg"], [pcs(14)], 1.02),
        P("Klavomox", FILM_TABS, ["875 mg + 125 mg"], [pcs(14), pcs(20)], 1.49),
        P("Klavomox", "proszek do sporządzania zawiesiny doustnej", ["400 mg + 57 mg/5 ml"],
          [("1 butelka 70 ml", 14)], 0.88),
    ]),
    Substance("A", "Atorvastatinum", STATINS,
              "Hipercholesterolemia; profilaktyka powikłań sercowo-naczyniowych", "30%", [
        P("Atorvalin", FILM_TABS, ["10 mg", "20 mg", "40 mg"], [pcs(30)], 0.16),
        P("Atorvel", FILM_TABS, ["20 mg", "40 mg", "80 mg"], [pcs(30), pcs(90, 9)], 0.24),
        P("Atorvex", FILM_TABS, ["10 mg", "20 mg"], [pcs(28, 2)], 0.15),
    ]),
    Substance("A", "Bisoprololum", BETA_BLOCKERS, ALL, "30%", [
        P("Bisokard", FILM_TABS, ["2,5 mg", "5 mg", "10 mg"], [pcs(28), pcs(56)], 0.08),
        P("Bisolen", TABS, ["5 mg", "10 mg"], [pcs(30)], 0.12),
    ]),
    Substance("A", "Budesonidum", "Kortykosteroidy do stosowania wziewnego",
              "Astma oskrzelowa; przewlekła obturacyjna choroba płuc", "30%", [
        P("Budenix", "proszek do inhalacji", ["200 µg/dawkę"], [("1 inhalator 200 dawek", 200)],
          0.13),
        P("Budenix", "zawiesina do nebulizacji", ["0,25 mg/ml", "0,5 mg/ml"],
          [("20 amp. 2 ml", 20)], 1.35),
    ]),
    Substance("A", "Candesartanum", SARTANS,
              "Nadciśnienie tętnicze; przewlekła niewydolność serca", "30%", [
        P("Candepres", TABS, ["8 mg", "16 mg"], [pcs(28), pcs(56)], 0.21),
        P("Kandezar", TABS, ["8 mg", "16 mg", "32 mg"], [pcs(28)], 0.23),
    ]),
    Substance("A", "Carbamazepinum", "Leki przeciwpadaczkowe - karbamazepina",
              "Padaczka; neuralgia nerwu trójdzielnego", "ryczałt", [
        P("Karbapin", TABS, ["200 mg"], [pcs(50)], 0.19),
        P("Karbapin CR", "tabl. o przedłużonym uwalnianiu", ["200 mg", "400 mg"], [pcs(50)], 0.25),
    ]),
    Substance("A", "Clopidogrelum", "Leki przeciwpłytkowe - inhibitory receptora P2Y12", ALL, "30%", [
        P("Klopidal", FILM_TABS, ["75 mg"], [pcs(28), pcs(84)], 0.31),
        P("Trombogrel", FILM_TABS, ["75 mg"], [pcs(30), pcs(90)], 0.29),
    ]),
    Substance("A", "Enoxaparinum natricum", "Heparyny drobnocząsteczkowe",
              "Profilaktyka i leczenie żylnej choroby zakrzepowo-zatorowej", "30%", [
        P("Enoksaven", SYRINGE, ["20 mg/0,2 ml", "40 mg/0,4 ml", "60 mg/0,6 ml", "80 mg/0,8 ml"],
          [("10 amp.-strzyk.", 10)], 2.05),
        P("Zakrzepin", SYRINGE, ["40 mg/0,4 ml"], [("10 amp.-strzyk. 0,4 ml", 10)], 3.12,
          indication=LONG_ENOXAPARIN),
    ]),
    Substance("A", "Escitalopramum", SSRI, "Depresja; zaburzenia lękowe", "ryczałt", [
        P("Escilek", FILM_TABS, ["10 mg", "20 mg"], [pcs(28)], 0.36),
        P("Nastroil", FILM_TABS, ["5 mg", "10 mg", "15 mg", "20 mg"], [pcs(28)], 0.22),
    ]),
    Substance("A", "Furosemidum", LOOP_DIURETICS, ALL, "ryczałt", [
        P("Furodiur", TABS, ["40 mg"], [pcs(30)], 0.07),
        P("Furodiur", "roztwór do wstrzykiwań", ["20 mg/2 ml"], [("5 amp. 2 ml", 5)], 0.74),
    ]),
    Substance("A", "Gliclazidum", "Doustne leki przeciwcukrzycowe - pochodne sulfonylomocznika",
              "Cukrzyca typu 2", "ryczałt", [
        P("Diaglin", "tabl. o zmodyfikowanym uwalnianiu", ["60 mg"], [pcs(30)], 0.28),
        P("Glikavera MR", "tabl. o zmodyfikowanym uwalnianiu", ["30 mg", "60 mg"],
          [pcs(30), pcs(60)], 0.17),
    ]),
    Substance("A", "Hydrochlorothiazidum", "Leki moczopędne - tiazydy", ALL, "ryczałt", [
        P("Tiazidin", TABS, ["12,5 mg", "25 mg"], [pcs(30)], 0.08),
    ]),
    Substance("A", "Insulinum aspartum", "Insuliny szybkodziałające - analogi insuliny ludzkiej",
              "Cukrzyca", "ryczałt", [
        P("Aspartin", PEN, ["100 j./ml"], [("5 wstrzykiwaczy 3 ml", 5)], 17.90),
        P("Aspartin", "roztwór do wstrzykiwań we wkładzie", ["100 j./ml"],
          [("10 wkładów 3 ml", 10)], 16.40),
        P("Aspartin Rapid", PEN, ["100 j./ml"], [("5 wstrzykiwaczy 3 ml", 5)], 19.25,
          indication=LONG_ASPART, name=LONG_ASPART_NAME),
    ]),
    Substance("A", "Insulinum glarginum", "Insuliny długodziałające - analogi insuliny ludzkiej",
              "Cukrzyca typu 1; cukrzyca typu 2 leczona insuliną", "ryczałt", [
        P("Glarvita", PEN, ["100 j./ml", "300 j./ml"], [("5 wstrzykiwaczy 3 ml", 5)], 22.10),
        P("Glarvita", "roztwór do wstrzykiwań we wkładzie", ["100 j./ml"],
          [("5 wkładów 3 ml", 5)], 20.70),
    ]),
    Substance("A", "Lamotriginum", "Leki przeciwpadaczkowe - lamotrygina",
              "Padaczka; choroba afektywna dwubiegunowa", "ryczałt", [
        P("Epilamin", "tabl. do sporządzania zawiesiny doustnej", ["5 mg", "25 mg"], [pcs(30)], 0.18),
        P("Lamotrel", TABS, ["25 mg", "50 mg", "100 mg", "200 mg"], [pcs(30)], 0.15),
    ]),
    Substance("A", "Latanoprostum", "Leki przeciwjaskrowe - analogi prostaglandyn",
              "Jaskra z otwartym kątem przesączania; nadciśnienie wewnątrzgałkowe", "ryczałt", [
        P("Latanox", "krople do oczu, roztwór", ["50 µg/ml"],
          [("1 butelka 2,5 ml", 1), ("3 butelki 2,5 ml", 3)], 11.60),
        P("Świetloprost", "krople do oczu, roztwór", ["50 µg/ml"], [("1 butelka 2,5 ml", 1)], 13.05),
    ]),
    Substance("A", "Levothyroxinum natricum", "Hormony tarczycy", ALL, "ryczałt", [
        P("Tarczylen", TABS, ["50 µg", "100 µg"], [pcs(100)], 0.05),
        P("Tyroksal", TABS, ["25 µg", "50 µg", "75 µg", "88 µg", "100 µg", "112 µg", "125 µg",
                             "150 µg"], [pcs(50, 2)], 0.06),
    ]),
    Substance("A", "Losartanum", SARTANS, "Nadciśnienie tętnicze; nefropatia cukrzycowa", "30%", [
        P("Losarten", FILM_TABS, ["50 mg", "100 mg"], [pcs(28), pcs(90)], 0.14),
        P("Lozartix", FILM_TABS, ["50 mg"], [pcs(30)], 0.16),
    ]),
    Substance("A", "Metforminum", "Doustne leki przeciwcukrzycowe - biguanidy",
              "Cukrzyca; stan przedcukrzycowy", "ryczałt", [
        P("Metfordal", FILM_TABS, ["500 mg", "850 mg", "1000 mg"], [pcs(60)], 0.05),
        P("Metforvia", FILM_TABS, ["500 mg", "850 mg", "1000 mg"], [pcs(30), pcs(90, 6)], 0.06),
        P("Metforvia SR", "tabl. o przedłużonym uwalnianiu", ["500 mg", "750 mg", "1000 mg"],
          [pcs(60)], 0.09),
    ]),
    Substance("A", "Metoprololum", BETA_BLOCKERS, ALL, "30%", [
        P("Betamet", TABS, ["50 mg"], [pcs(30)], 0.10),
        P("Metolek ZK", "tabl. o przedłużonym uwalnianiu", ["25 mg", "50 mg", "100 mg"],
          [pcs(28)], 0.17),
    ]),
    Substance("A", "Montelukastum", "Leki przeciwleukotrienowe", "Astma oskrzelowa", "30%", [
        P("Montelin", "granulat", ["4 mg"], [("28 sasz.", 28)], 0.48,
          indication=LONG_MONTELUKAST),
        P("Montelin", "tabl. do rozgryzania i żucia", ["4 mg", "5 mg"], [pcs(28)], 0.39),
        P("Montelin", FILM_TABS, ["10 mg"], [pcs(28)], 0.42),
    ]),
    Substance("A", "Olanzapinum", "Leki przeciwpsychotyczne - olanzapina",
              "Schizofrenia; choroba afektywna dwubiegunowa", "ryczałt", [
        P("Olanzin", FILM_TABS, ["5 mg", "10 mg"], [pcs(28)], 0.41),
        P("Olanzin", "tabl. ulegające rozpadowi w jamie ustnej", ["10 mg"], [pcs(28)], 0.69,
          indication=LONG_OLANZAPINE),
    ]),
    Substance("A", "Pantoprazolum", "Inhibitory pompy protonowej - stosowane doustnie", ALL, "50%", [
        P("Gastropan", "tabl. dojel.", ["20 mg", "40 mg"], [pcs(28)], 0.20),
        P("Pantopral", "tabl. dojel.", ["20 mg", "40 mg"], [pcs(28), pcs(56)], 0.18),
    ]),
    Substance("A", "Perindoprilum", "Inhibitory konwertazy angiotensyny - peryndopryl",
              "Nadciśnienie tętnicze; stabilna choroba wieńcowa", "30%", [
        P("Perindal", TABS, ["4 mg", "8 mg"], [pcs(30)], 0.19),
        P("Perindal Arg", FILM_TABS, ["5 mg", "10 mg"], [pcs(30), pcs(90)], 0.23),
    ]),
    Substance("A", "Quetiapinum", "Leki przeciwpsychotyczne - kwetiapina",
              "Schizofrenia; choroba afektywna dwubiegunowa; depresja oporna na leczenie", "ryczałt", [
        P("Kwetiax", FILM_TABS, ["25 mg", "100 mg", "200 mg", "300 mg"], [pcs(60)], 0.11),
        P("Kwetiax XR", "tabl. o przedłużonym uwalnianiu", ["50 mg", "200 mg", "300 mg"],
          [pcs(60)], 0.30),
    ]),
    Substance("A", "Ramiprilum", "Inhibitory konwertazy angiotensyny - ramipryl", ALL, "30%", [
        P("Ramiwen", HARD_CAPS, ["2,5 mg", "5 mg", "10 mg"], [pcs(30)], 0.10),
        P("Ramivex", TABS, ["2,5 mg", "5 mg", "10 mg"], [pcs(28)], 0.09),
    ]),
    Substance("A", "Rosuvastatinum", STATINS,
              "Hipercholesterolemia; profilaktyka powikłań sercowo-naczyniowych", "30%", [
        P("Rosulen", FILM_TABS, ["10 mg", "20 mg"], [pcs(30), pcs(90)], 0.21),
        P("Rosuvel", FILM_TABS, ["5 mg", "10 mg", "20 mg", "40 mg"], [pcs(28)], 0.18),
    ]),
    Substance("A", "Salbutamolum", "Leki rozszerzające oskrzela - krótko działające beta-2-mimetyki",
              ALL, "ryczałt", [
        P("Salbutin", "aerozol inhalacyjny, zawiesina", ["100 µg/dawkę"], [("200 dawek", 200)], 0.05),
        P("Salbutin", "roztwór do nebulizacji", ["2,5 mg/2,5 ml"], [("20 amp.", 20)], 0.44),
    ]),
    Substance("A", "Sertralinum", SSRI, ALL, "ryczałt", [
        P("Łagodin", FILM_TABS, ["50 mg", "100 mg"], [pcs(28)], 0.20),
        P("Sertalen", FILM_TABS, ["50 mg", "100 mg"], [pcs(30)], 0.19),
    ]),
    Substance("A", "Tamsulosinum",
              "Leki stosowane w łagodnym rozroście gruczołu krokowego - alfa-adrenolityki",
              "Łagodny rozrost gruczołu krokowego", "50%", [
        P("Tamsuprost", "kaps. o zmodyfikowanym uwalnianiu, twarde", ["0,4 mg"],
          [pcs(30), pcs(90)], 0.27),
        P("Urotam", "tabl. o przedłużonym uwalnianiu", ["0,4 mg"], [pcs(30)], 0.35),
    ]),
    Substance("A", "Torasemidum", LOOP_DIURETICS, ALL, "ryczałt", [
        P("Torasid", TABS, ["5 mg", "10 mg", "20 mg"], [pcs(30)], 0.16),
    ]),
    Substance("A", "Tramadoli hydrochloridum", "Opioidowe leki przeciwbólowe - tramadol",
              "Ból o średnim i dużym nasileniu", "30%", [
        P("Tramalek", HARD_CAPS, ["50 mg"], [pcs(20)], 0.23),
        P("Tramalek Retard", "tabl. o przedłużonym uwalnianiu", ["100 mg", "150 mg", "200 mg"],
          [pcs(30)], 0.38),
    ]),
    Substance("A", "Warfarinum", VITAMIN_K_ANTAGONISTS, ALL, "ryczałt", [
        P("Warfadin", TABS, ["3 mg", "5 mg"], [pcs(30), pcs(100)], 0.18),
    ]),
]

# Drug programmes; all are free of charge for the patient.
RA = ("Leczenie chorych z reumatoidalnym zapaleniem stawów i młodzieńczym idiopatycznym "
      "zapaleniem stawów (ICD-10: M05, M06, M08)")
PSORIASIS = "Leczenie pacjentów z umiarkowaną i ciężką postacią łuszczycy plackowatej (ICD-10: L40.0)"
CROHN = "Leczenie chorych z chorobą Leśniowskiego-Crohna (ICD-10: K50)"
MS = "Leczenie chorych na stwardnienie rozsiane (ICD-10: G35)"
HCV = ("Leczenie przewlekłego wirusowego zapalenia wątroby typu C terapią bezinterferonową "
       "(ICD-10: B18.2)")
CML = "Leczenie chorych na przewlekłą białaczkę szpikową (ICD-10: C92.1)"
MYELOMA = "Leczenie chorych na szpiczaka plazmocytowego (ICD-10: C90.0)"
BREAST = "Leczenie chorych na raka piersi (ICD-10: C50)"
GROWTH = ("Leczenie niskorosłych dzieci z somatotropinową niedoczynnością przysadki "
          "(ICD-10: E23.0)")
ASTHMA = ("Leczenie chorych na ciężką astmę alergiczną IgE-zależną oraz ciężką astmę "
          "eozynofilową (ICD-10: J45, J82)")
AMD = ("Leczenie chorych z neowaskularną (wysiękową) postacią zwyrodnienia plamki związanego "
       "z wiekiem (ICD-10: H35.3)")
SMA = "Leczenie pacjentów z rdzeniowym zanikiem mięśni (ICD-10: G12.0, G12.1)"
ATOPIC = "Leczenie pacjentów z ciężką postacią atopowego zapalenia skóry (ICD-10: L20)"

TNF = "Inhibitory TNF-alfa"
VEGF = "Leki stosowane w okulistyce - inhibitory VEGF"
ANTI_CD20 = "Przeciwciała monoklonalne anty-CD20"
BCR_ABL = "Inhibitory kinazy tyrozynowej BCR-ABL"
FREE = "bezpłatny"

SECTION_B = [
    Substance("B", "Adalimumabum", f"{TNF} - adalimumab", RA, FREE, [
        P("Adalizer", PEN, ["40 mg/0,4 ml"], [("2 wstrzykiwacze", 2)], 690.00),
        P("Adalizer", SYRINGE, ["20 mg/0,2 ml", "40 mg/0,4 ml"], [("2 amp.-strzyk.", 2)], 410.00),
        P("Hulimab", PEN, ["40 mg/0,8 ml", "80 mg/0,8 ml"], [("2 wstrzykiwacze", 2)], 655.00),
    ]),
    Substance("B", "Afliberceptum", VEGF, AMD, FREE, [
        P("Oftavex", "roztwór do wstrzykiwań", ["40 mg/ml"], [("1 fiol. 0,1 ml", 1)], 2450.00),
        P("Oftavex", SYRINGE, ["40 mg/ml"], [("1 amp.-strzyk. 0,09 ml", 1)], 2480.00),
    ]),
    Substance("B", "Bortezomibum", "Inhibitory proteasomu - bortezomib", MYELOMA, FREE, [
        P("Bortezomib Vera", "proszek do sporządzania roztworu do wstrzykiwań", ["1 mg", "3,5 mg"],
          [("1 fiol.", 1)], 620.00),
        P("Proteazomin", "proszek do sporządzania roztworu do wstrzykiwań", ["3,5 mg"],
          [("1 fiol.", 1)], 1590.00),
    ]),
    Substance("B", "Dimethylis fumaras", "Leki immunomodulujące - fumaran dimetylu", MS, FREE, [
        P("Fumarex", "kaps. dojel., twarde", ["120 mg", "240 mg"], [pcs(14), pcs(56)], 42.10),
    ]),
    Substance("B", "Dupilumabum", "Przeciwciała monoklonalne - inhibitory interleukiny 4 i 13",
              ATOPIC, FREE, [
        P("Dermilumab", PEN, ["200 mg", "300 mg"], [("2 wstrzykiwacze", 2)], 2150.00),
    ]),
    Substance("B", "Etanerceptum", f"{TNF} - etanercept", RA, FREE, [
        P("Etanex", "proszek i rozpuszczalnik do sporządzania roztworu do wstrzykiwań", ["25 mg"],
          [("4 fiol. + 4 amp.-strzyk.", 4)], 190.00),
        P("Etanex", PEN, ["25 mg", "50 mg"], [("4 wstrzykiwacze", 4)], 205.00),
        P("Reumanex", SYRINGE, ["50 mg"], [("4 amp.-strzyk.", 4)], 365.00),
    ]),
    Substance("B", "Glatirameri acetas", "Leki immunomodulujące - octan glatirameru", MS, FREE, [
        P("Glatimer", SYRINGE, ["20 mg/ml"], [("28 amp.-strzyk. 1 ml", 28)], 52.30),
        P("Glatimer", SYRINGE, ["40 mg/ml"], [("12 amp.-strzyk. 1 ml", 12)], 118.40),
    ]),
    Substance("B", "Imatinibum", f"{BCR_ABL} - imatynib", CML, FREE, [
        P("Imatinex", FILM_TABS, ["100 mg"], [pcs(60)], 9.80),
        P("Imatinex", FILM_TABS, ["400 mg"], [pcs(30)], 36.50),
        P("Leukinib", HARD_CAPS, ["100 mg"], [pcs(120)], 9.20),
    ]),
    Substance("B", "Infliximabum", f"{TNF} - infliksymab", CROHN, FREE, [
        P("Inflimab", "proszek do sporządzania koncentratu roztworu do infuzji", ["100 mg"],
          [("1 fiol.", 1)], 960.00, indication=LONG_INFLIXIMAB),
        P("Remiflix", "proszek do sporządzania koncentratu roztworu do infuzji", ["100 mg"],
          [("1 fiol.", 1)], 1010.00),
        P("Remiflix", PEN, ["120 mg"], [("2 wstrzykiwacze", 2)], 1140.00),
    ]),
    Substance("B", "Interferonum beta-1a", "Interferony - interferon beta", MS, FREE, [
        P("Betaferex", PEN, ["22 µg/0,5 ml", "44 µg/0,5 ml"], [("12 wstrzykiwaczy", 12)], 128.00),
        P("Betaferex", "roztwór do wstrzykiwań we wkładzie", ["132 µg/1,5 ml"],
          [("4 wkłady", 4)], 760.00),
    ]),
    Substance("B", "Lenalidomidum", "Leki immunomodulujące - lenalidomid", MYELOMA, FREE, [
        P("Lenamid", HARD_CAPS, ["5 mg", "10 mg", "15 mg", "25 mg"], [pcs(21)], 61.00),
        P("Myelodom", HARD_CAPS, ["10 mg", "25 mg"], [pcs(21)], 88.00),
    ]),
    Substance("B", "Mepolizumabum", "Przeciwciała monoklonalne - inhibitory interleukiny 5",
              ASTHMA, FREE, [
        P("Eozilab", PEN, ["100 mg"], [("1 wstrzykiwacz", 1)], 3620.00),
    ]),
    Substance("B", "Natalizumabum", "Przeciwciała monoklonalne - natalizumab", MS, FREE, [
        P("Natalis", INFUSION, ["300 mg"], [("1 fiol. 15 ml", 1)], 4180.00),
    ]),
    Substance("B", "Nilotinibum", f"{BCR_ABL} - nilotynib", CML, FREE, [
        P("Nilotek", HARD_CAPS, ["150 mg", "200 mg"], [pcs(112)], 48.20),
    ]),
    Substance("B", "Nusinersenum", "Leki stosowane w chorobach nerwowo-mięśniowych", SMA, FREE, [
        P("Spinurax", "roztwór do wstrzykiwań", ["12 mg"], [("1 fiol. 5 ml", 1)], 81500.00),
    ]),
    Substance("B", "Ocrelizumabum", f"{ANTI_CD20} - okrelizumab", MS, FREE, [
        P("Okrevis", INFUSION, ["300 mg"], [("1 fiol. 10 ml", 1)], 19400.00),
    ]),
    Substance("B", "Omalizumabum", "Przeciwciała monoklonalne anty-IgE", ASTHMA, FREE, [
        P("Alerxolam", SYRINGE, ["75 mg", "150 mg"], [("1 amp.-strzyk.", 1)], 690.00),
    ]),
    Substance("B", "Ranibizumabum", VEGF, AMD, FREE, [
        P("Ranivis", "roztwór do wstrzykiwań", ["10 mg/ml"], [("1 fiol. 0,23 ml", 1)], 2210.00),
        P("Ranivis", SYRINGE, ["10 mg/ml"], [("1 amp.-strzyk. 0,165 ml", 1)], 2260.00),
    ]),
    Substance("B", "Rituximabum", f"{ANTI_CD20} - rytuksymab", RA, FREE, [
        P("Rytuxen", INFUSION, ["100 mg", "500 mg"], [("1 fiol.", 1)], 540.00),
        P("Rytuxen SC", "roztwór do wstrzykiwań", ["1400 mg"], [("1 fiol. 11,7 ml", 1)], 5150.00),
    ]),
    Substance("B", "Sofosbuvirum + Velpatasvirum", "Leki przeciwwirusowe stosowane w WZW typu C",
              HCV, FREE, [
        P("Hepavir Duo", FILM_TABS, ["400 mg + 100 mg"], [pcs(28)], 1150.00),
    ]),
    Substance("B", "Somatropinum", "Hormon wzrostu - somatropina", GROWTH, FREE, [
        P("Somatrix", "roztwór do wstrzykiwań we wkładzie", ["5 mg/1,5 ml", "10 mg/1,5 ml",
                                                           "15 mg/1,5 ml"], [("1 wkład", 1)], 410.00),
        P("Wzrostin", "proszek i rozpuszczalnik do sporządzania roztworu do wstrzykiwań we "
          "wstrzykiwaczu", ["12 mg"], [("1 wstrzykiwacz", 1)], 980.00),
    ]),
    Substance("B", "Teriflunomidum", "Leki immunomodulujące - teriflunomid", MS, FREE, [
        P("Teriflon", FILM_TABS, ["14 mg"], [pcs(28), pcs(84)], 66.00),
    ]),
    Substance("B", "Tocilizumabum", "Inhibitory interleukiny 6 - tocilizumab", RA, FREE, [
        P("Tocilex", INFUSION, ["20 mg/ml"],
          [("1 fiol. 4 ml", 4), ("1 fiol. 10 ml", 10), ("1 fiol. 20 ml", 20)], 118.00),
        P("Tocilex", PEN, ["162 mg"], [("4 wstrzykiwacze", 4)], 820.00),
    ]),
    Substance("B", "Trastuzumabum", "Przeciwciała monoklonalne anty-HER2 - trastuzumab",
              BREAST, FREE, [
        P("Trastulen", "proszek do sporządzania koncentratu roztworu do infuzji",
          ["150 mg", "420 mg"], [("1 fiol.", 1)], 1240.00),
        P("Trastulen SC", "roztwór do wstrzykiwań", ["600 mg"], [("1 fiol. 5 ml", 1)], 5260.00),
    ]),
    Substance("B", "Ustekinumabum", "Przeciwciała monoklonalne - inhibitory interleukiny 12 i 23",
              PSORIASIS, FREE, [
        P("Ustekin", INFUSION, ["130 mg"], [("1 fiol. 26 ml", 1)], 9100.00, indication=CROHN),
        P("Ustekin", SYRINGE, ["45 mg", "90 mg"], [("1 amp.-strzyk.", 1)], 8700.00),
    ]),
]

PLATINUM = "Leki przeciwnowotworowe - związki platyny"
TAXANES = "Leki przeciwnowotworowe - taksany"
ANTIMETABOLITES = "Leki przeciwnowotworowe - antymetabolity"

SECTION_C = [
    Substance("C", "Calcii folinas", "Leki wspomagające chemioterapię - folinian wapnia",
              "Wspomaganie leczenia metotreksatem; rak jelita grubego w skojarzeniu z "
              "fluorouracylem (ICD-10: C18-C20)", FREE, [
        P("Folikal", "roztwór do wstrzykiwań", ["10 mg/ml"],
          [("1 fiol. 10 ml", 10), ("1 fiol. 35 ml", 35)], 2.35),
    ]),
    Substance("C", "Capecitabinum", f"{ANTIMETABOLITES} - kapecytabina",
              "Rak jelita grubego, rak żołądka, rak piersi (ICD-10: C16, C18-C20, C50)", FREE, [
        P("Kapecyt", FILM_TABS, ["150 mg", "500 mg"], [pcs(60), pcs(120)], 0.62),
    ]),
    Substance("C", "Carboplatinum", PLATINUM,
              "Nowotwory złośliwe jajnika, płuca, głowy i szyi (ICD-10: C00-C14, C34, C56)", FREE, [
        P("Karboplat", INFUSION, ["10 mg/ml"], [("1 fiol. 15 ml", 15), ("1 fiol. 45 ml", 45)], 2.10),
    ]),
    Substance("C", "Cisplatinum", PLATINUM,
              "Nowotwory złośliwe w zakresie określonym w decyzji (ICD-10: C00-C80)", FREE, [
        P("Cisplat", INFUSION, ["1 mg/ml"], [("1 fiol. 50 ml", 50), ("1 fiol. 100 ml", 100)], 0.42),
    ]),
    Substance("C", "Cyclophosphamidum", "Leki przeciwnowotworowe - leki alkilujące",
              "Chłoniaki, białaczki, rak piersi, rak jajnika (ICD-10: C50, C56, C81-C96)", FREE, [
        P("Cyklofos", "proszek do sporządzania roztworu do wstrzykiwań", ["200 mg", "1 g"],
          [("1 fiol.", 1)], 14.80),
    ]),
    Substance("C", "Docetaxelum", TAXANES,
              "Rak piersi, niedrobnokomórkowy rak płuca, rak gruczołu krokowego, rak żołądka "
              "(ICD-10: C16, C34, C50, C61)", FREE, [
        P("Docetax", INFUSION, ["20 mg/ml"],
          [("1 fiol. 1 ml", 1), ("1 fiol. 4 ml", 4), ("1 fiol. 8 ml", 8)], 96.00),
    ]),
    Substance("C", "Fluorouracilum", f"{ANTIMETABOLITES} - fluorouracyl",
              "Rak jelita grubego, żołądka, trzustki, piersi, głowy i szyi "
              "(ICD-10: C00-C14, C16, C18-C20, C25, C50)", FREE, [
        P("Fluoracyl", "roztwór do wstrzykiwań", ["50 mg/ml"],
          [("1 fiol. 20 ml", 20), ("1 fiol. 100 ml", 100)], 0.55),
    ]),
    Substance("C", "Gemcitabinum", f"{ANTIMETABOLITES} - gemcytabina",
              "Rak trzustki, pęcherza moczowego, płuca, jajnika i piersi "
              "(ICD-10: C25, C34, C50, C56, C67)", FREE, [
        P("Gemcyt", "proszek do sporządzania roztworu do infuzji", ["200 mg", "1000 mg"],
          [("1 fiol.", 1)], 31.00),
    ]),
    Substance("C", "Irinotecanum", "Leki przeciwnowotworowe - inhibitory topoizomerazy",
              "Rak jelita grubego z przerzutami (ICD-10: C18-C20)", FREE, [
        P("Irinotek", INFUSION, ["20 mg/ml"], [("1 fiol. 2 ml", 2), ("1 fiol. 5 ml", 5)], 27.50),
    ]),
    Substance("C", "Methotrexatum", f"{ANTIMETABOLITES} - metotreksat",
              "Białaczki, chłoniaki, rak piersi; łuszczyca i reumatoidalne zapalenie stawów o "
              "ciężkim przebiegu (ICD-10: C50, C81-C96, L40, M05)", FREE, [
        P("Metotreks", "roztwór do wstrzykiwań", ["25 mg/ml"],
          [("1 fiol. 2 ml", 2), ("1 fiol. 20 ml", 20)], 5.90),
    ]),
    Substance("C", "Ondansetronum", "Leki przeciwwymiotne - antagoniści receptora 5-HT3",
              "Zapobieganie nudnościom i wymiotom wywołanym chemioterapią i radioterapią", FREE, [
        P("Ondavom", "roztwór do wstrzykiwań", ["2 mg/ml"], [("5 amp. 4 ml", 5)], 3.40),
        P("Ondavom", FILM_TABS, ["8 mg"], [pcs(10)], 2.95),
    ]),
    Substance("C", "Oxaliplatinum", PLATINUM, "Rak jelita grubego (ICD-10: C18-C20)", FREE, [
        P("Oksaliplat", INFUSION, ["5 mg/ml"], [("1 fiol. 10 ml", 10), ("1 fiol. 20 ml", 20)], 6.80),
    ]),
    Substance("C", "Paclitaxelum", TAXANES,
              "Rak jajnika, rak piersi, niedrobnokomórkowy rak płuca (ICD-10: C34, C50, C56)", FREE, [
        P("Paklitax", INFUSION, ["6 mg/ml"],
          [("1 fiol. 5 ml", 5), ("1 fiol. 16,7 ml", 17), ("1 fiol. 50 ml", 50)], 8.40),
    ]),
    Substance("C", "Vinorelbinum", "Leki przeciwnowotworowe - alkaloidy barwinka",
              "Niedrobnokomórkowy rak płuca, rak piersi (ICD-10: C34, C50)", FREE, [
        P("Winorel", "kaps. miękkie", ["20 mg", "30 mg"], [pcs(1)], 118.00),
    ]),
]

SECTION_D = [
    Substance("D", "Dieta kompletna normokaloryczna", "Środki spożywcze - diety kompletne",
              "Niedożywienie w przebiegu chorób przewlekłych; żywienie przez zgłębnik", "30%", [
        P("Nutrikompleks", "płyn doustny", ["1 kcal/ml"], [("4 butelki 200 ml", 4)], 6.10),
        P("Nutrikompleks Energia", "płyn doustny", ["1,5 kcal/ml"], [("4 butelki 200 ml", 4)], 7.30),
    ]),
    Substance("D", "Igły do wstrzykiwaczy insulinowych", "Wyroby medyczne - igły do wstrzykiwaczy",
              "Cukrzyca leczona insuliną", "30%", [
        P("Penigła", "igły do wstrzykiwaczy", ["31G x 5 mm", "32G x 4 mm"], [pcs(100)], 0.29),
    ]),
    Substance("D", "Mieszanina aminokwasów bez fenyloalaniny",
              "Środki spożywcze - preparaty do leczenia fenyloketonurii",
              "Fenyloketonuria u dzieci i dorosłych", "ryczałt", [
        P("Fenylofree Teen", "proszek doustny", [], [("1 puszka 500 g", 1)], 410.00),
    ]),
    Substance("D", LONG_PKU_SUBSTANCE, "Środki spożywcze - preparaty do leczenia fenyloketonurii",
              "Fenyloketonuria u niemowląt i dzieci do 3. roku życia", "ryczałt", [
        P("Fenylofree Junior", "proszek doustny", [], [("1 puszka 400 g", 1)], 365.00),
    ]),
    Substance("D", "Mieszanka elementarna na bazie aminokwasów",
              "Środki spożywcze - preparaty mlekozastępcze",
              "Ciężka alergia na białka mleka krowiego u dzieci; zespół krótkiego jelita",
              "bezpłatny do limitu", [
        P("Aminolac", "proszek doustny", [], [("1 puszka 400 g", 1)], 128.00),
    ]),
    Substance("D", "Mieszanka mlekozastępcza na bazie hydrolizatu białka",
              "Środki spożywcze - preparaty mlekozastępcze",
              "Alergia na białka mleka krowiego u dzieci do 3. roku życia", "30%", [
        P("Hydrolac 1", "proszek doustny", [], [("1 puszka 400 g", 1)], 52.00),
        P("Hydrolac 2", "proszek doustny", [], [("1 puszka 400 g", 1)], 49.50),
    ]),
    Substance("D", "Paski testowe do oznaczania glukozy we krwi",
              "Wyroby medyczne - paski testowe do glukometrów", "Cukrzyca leczona insuliną", "30%", [
        P("Glikosens", "paski testowe", [], [pcs(50)], 0.58),
        P("Glikosens Pro", "paski testowe", [], [pcs(50)], 0.66, name=LONG_STRIP_NAME),
        P("Glikotest Plus", "paski testowe", [], [pcs(50)], 0.55),
    ]),
    Substance("D", "Sensory do ciągłego monitorowania glikemii",
              "Wyroby medyczne - systemy monitorowania glikemii",
              "Cukrzyca typu 1 u dzieci i dorosłych", "30%", [
        P("Glikowatch", "sensor", [], [pcs(1), pcs(2)], 215.00),
    ]),
    Substance("D", "Worki stomijne", "Wyroby medyczne - worki stomijne",
              "Kolostomia, ileostomia, urostomia", "bezpłatny do limitu", [
        P("Stomalux", "worek dwuczęściowy odpływowy", [], [pcs(30)], 6.20),
        P("Stomalux", "worek jednoczęściowy zamknięty", [], [pcs(30)], 5.40),
    ]),
]

# ---------------------------------------------------------------------------------------------
# Turning the data into rows

DECISION_DATES = ("2021-07-01", "2022-01-01", "2022-05-01", "2022-11-01", "2023-01-01",
                  "2023-03-01")
DECISION_TERMS = ("2 lata", "3 lata", "3 lata", "1 rok")
LIMIT_SHARES = (1.0, 1.0, 0.96, 0.9, 0.83)
# Limit groups are numbered per section, from these numbers on.
GROUP_NUMBERS_FROM = {"A": 1, "B": 1001, "C": 1101, "D": 201}
FLAT_FEE = 320  # grosze paid for a medicine of the "ryczałt" level


class Lcg:
    """A small generator of its own, so that the output never depends on the Python version."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 1103515245 + 12345) % 2**31
        return (self.state >> 8) % n

    def pick(self, values):
        return values[self.below(len(values))]


POLISH_ORDER = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż"


def polish_key(text):
    return [POLISH_ORDER.index(c) if c in POLISH_ORDER else ord(c) for c in text.lower()]


def leading_number(text):
    match = re.match(r"\d+(?:,\d+)?", text)
    return float(match.group().replace(",", ".")) if match else 1.0


def price(grosze):
    return f"{grosze // 100},{grosze % 100:02d}"


def ean13(serial):
    """Codes under the prefix used in EAN examples, with a valid check digit."""
    digits = f"5901234{serial:05d}"
    total = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(digits))
    return digits + str((10 - total % 10) % 10)


def retail(wholesale):
    """Pharmacy price from the wholesale one: a margin that shrinks as the price grows."""
    return wholesale + 90 + min(wholesale, 4000) // 4 + max(0, wholesale - 4000) // 10


def patient_pays(level, retail_price, limit):
    over_limit = retail_price - limit
    share = {"ryczałt": min(FLAT_FEE, limit), "30%": limit * 3 // 10, "50%": limit // 2}
    return over_limit + share.get(level, 0)


def product_rows(substance, product, rnd, groups):
    decided = rnd.pick(DECISION_DATES)
    term = rnd.pick(DECISION_TERMS)
    doses = product.doses or [""]
    first_dose = leading_number(doses[0])
    for dose in doses:
        for pack, units in product.packs:
            name = product.name or ", ".join(p for p in (product.brand, product.form, dose) if p)
            strength = (leading_number(dose) / first_dose) ** 0.6 if dose else 1.0
            jitter = 0.95 + rnd.below(11) / 100
            wholesale = max(1, round(product.unit_price * units * strength * jitter * 100))
            share = rnd.pick(LIMIT_SHARES)
            if substance.section == "B":
                factory = round(wholesale / 1.134)
                second_price = wholesale
                first_price = factory
                limit = round(wholesale * share)
                paid = 0
            elif substance.level == FREE:
                first_price = wholesale
                second_price = retail(wholesale)
                limit = second_price
                paid = 0
            else:
                first_price = wholesale
                second_price = retail(wholesale)
                limit = round(second_price * share)
                paid = patient_pays(substance.level, second_price, limit)
            yield [
                substance.section,
                substance.name,
                name,
                pack,
                None,  # EAN, numbered once the rows are in order
                decided,
                term,
                f"{groups[substance.group]}, {substance.group}",
                price(first_price),
                price(second_price),
                price(limit),
                product.indication or substance.indication,
                substance.level,
                price(paid),
            ]


def build_rows():
    sections = (SECTION_A, SECTION_B, SECTION_C, SECTION_D)
    ordered = [sorted(s, key=lambda sub: polish_key(sub.name)) for s in sections]
    groups = {}
    for section in ordered:
        first = GROUP_NUMBERS_FROM[section[0].section]
        for number, group in enumerate(dict.fromkeys(sub.group for sub in section), start=first):
            groups[group] = f"{number}.0"
    rnd = Lcg(20230101)
    rows = []
    for section in ordered:
        for position, row in enumerate(
                (row for sub in section for prod in sub.products
                 for row in product_rows(sub, prod, rnd, groups)), start=1):
            row[0] = f"{row[0]}{position}"
            row[4] = ean13((len(rows) * 7919 + 1234) % 100000)
            rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------
# Writing and checking

def write_lines(path, lines, encoding=ENCODING):
    text = "".join(line + LINE_END for line in lines)
    path.write_bytes(text.encode(encoding))


def check(titles, rows):
    assert len(titles) == 42 and all(titles), "42 non-empty titles"
    assert len(TABLE_DESCRIPTIONS) == 3 and all(len(d) <= 150 for d in TABLE_DESCRIPTIONS)
    for row in rows:
        assert len(row) == len(CAPACITIES)
        assert not any(c in value for value in row for c in "\t\r\n")
    codes = [row[0] for row in rows]
    eans = [row[4] for row in rows]
    assert len(set(codes)) == len(codes) and len(set(eans)) == len(eans)


def over_capacity(rows):
    for number, row in enumerate(rows, start=1):
        for column, (value, capacity) in enumerate(zip(row, CAPACITIES)):
            size = len(value.encode(ENCODING))
            if size > capacity:
                yield number, row[0], column, size, capacity


def main():
    titles = [title for group in TITLE_GROUPS for title in group]
    rows = build_rows()
    check(titles, rows)
    DATA_DIR.mkdir(exist_ok=True)
    write_lines(DATA_DIR / "LekTytul.Tbx", titles)
    write_lines(DATA_DIR / "LekOpisTab.tbx", TABLE_DESCRIPTIONS)
    list_lines = ["\t".join(row) for row in rows]
    write_lines(DATA_DIR / "lista-przykladowa.txt", list_lines)
    write_lines(DATA_DIR / "lista-przykladowa-utf8.txt", list_lines, encoding="utf-8")

    counts = {}
    for row in rows:
        counts[row[0][0]] = counts.get(row[0][0], 0) + 1
    print(f"{len(rows)} rows: " + ", ".join(f"{k} {v}" for k, v in counts.items()))
    for number, code, column, size, capacity in over_capacity(rows):
        print(f"line {number} ({code}): column {column} holds {size} bytes, keeps {capacity}")


if __name__ == "__main__":
    main()
