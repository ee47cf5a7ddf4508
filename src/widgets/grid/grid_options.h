#pragma once

#include <cstdint>

namespace kordela {

// The members of a text grid's option set, in bit order.
enum class GridOption : std::uint8_t {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking,
};

class GridOptions {
 public:
  constexpr GridOptions() = default;
  constexpr explicit GridOptions(std::uint16_t bits) : bits_(bits) {}

  constexpr bool has(GridOption o) const { return bits_ & bit(o); }
  constexpr std::uint16_t bits() const { return bits_; }
  friend constexpr bool operator==(GridOptions, GridOptions) = default;

 private:
  static constexpr std::uint16_t bit(GridOption o) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(o));
  }
  std::uint16_t bits_ = 0;
};

// In force at start-up and after a search hit.
inline constexpr GridOptions kBrowseOptions{0x149F};
// In force after a save.
inline constexpr GridOptions kSavedOptions{0x58AF};

}  // namespace kordela
