# shellcheck shell=bash
# Shared by the scripts that search in the main window's search panel, after program_window.sh: the panel's
# number and column number as pixels, a new search and the next column.

# A part of the main window as a checksum of its pixels: SIZE (WIDTHxHEIGHT) at X Y in the window's own
# coordinates, taken from the screen at the window's place there (the X window of a program under Wine holds more
# than the window shows).
window_pixels() {
  local x y
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')
  import -window root -crop "$1+$((x + $2))+$((y + $3))" +repage -depth 8 rgb:- | md5sum
}
# The search panel's "pozycja w tabeli" number, and the number of the column searched.
number_box() { window_pixels 63x23 595 251; }
column_box() { window_pixels 37x22 508 202; }

# Waits until the number box stops changing and differs from $1.
settled_number_other_than() {
  local last="" now
  for _ in $(seq 100); do
    now=$(number_box)
    [[ $now != "$1" && $now == "$last" ]] && { echo "$now"; return 0; }
    last=$now
    sleep 0.1
  done
  return 1
}
# Types $1 into an emptied search edit until the number box shows a number
# other than $2, and prints it. Letters beyond ASCII go through a keycode that
# xdotool remaps for each one, and on a busy machine the X server now and then
# delivers such a key before the new mapping; the search is then typed again.
search_until_found() {
  local found
  for _ in 1 2 3; do
    new_search
    sleep 0.2
    xdotool type --delay 120 "$1"
    found=$(settled_number_other_than "$2") && { echo "$found"; return 0; }
  done
  return 1
}
# Clicking the edit empties it and the number; the pointer then moves off
# every control so that no hint covers the number.
new_search() {
  click $((256 + 2 + 16 + 40)) $((160 + 2 + 88 + 10))
  xdotool mousemove --window "$window" $((256 + 2 + 200)) $((160 + 2 + 110))
}
# The spinner's right arrow chooses the next column. Under a window manager a
# click can now and then be lost, so it is repeated until the column's number
# has changed.
next_column() {
  local before
  before=$(column_box)
  for _ in 1 2 3; do
    click $((256 + 2 + 136 + 80)) $((160 + 2 + 38 + 13))
    for _ in $(seq 20); do [[ $(column_box) != "$before" ]] && return 0; sleep 0.1; done
  done
  return 1
}
