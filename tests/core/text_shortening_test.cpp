// A notice too wide for the status line: whole words and "…", never half a word when a whole
// one fits, never half a character.
#include "core/settings/text_shortening.h"

#include <gtest/gtest.h>

namespace dravo {
namespace {

// Every character one unit wide, "…" too.
int characters(std::string_view utf8) {
  int n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

struct Case {
  const char* text;
  int room;
  const char* shown;
};

class Shortening : public ::testing::TestWithParam<Case> {};

TEST_P(Shortening, KeepsWholeWords) {
  EXPECT_EQ(shortenAtWord(GetParam().text, characters, GetParam().room), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Shortening,
    ::testing::Values(Case{"alfa beta gama", 14, "alfa beta gama"},  // fits exactly
                      Case{"alfa beta gama", 40, "alfa beta gama"}, Case{"", 0, ""},
                      Case{"alfa beta gama", 13, "alfa beta…"},  // "alfa beta ga…" would fit: not half a word
                      Case{"alfa beta gama", 10, "alfa beta…"}, Case{"alfa beta gama", 9, "alfa…"},
                      Case{"alfa  beta   gama", 12, "alfa  beta…"},  // the spaces before the cut go
                      Case{"Dravo: je v ní", 10, "Dravo: je…"},
                      Case{"Dravo: je v ní", 8, "Dravo…"},         // and the colon with them
                      Case{"jedna, dvě; tři", 13, "jedna, dvě…"},  // the semicolon too
                      Case{"Program pracuje ve složce", 24,
                           "Program pracuje ve…"},                     // one unit a letter, ě too
                      Case{"Supercalifragilistic word", 6, "Super…"},  // a first word too wide: cut
                      Case{"žluťoučký kůň", 5, "žluť…"},               // between characters
                      Case{"abc", 1, "…"}, Case{"abc", 0, ""},
                      Case{"jen/dlouhá/cesta/bez/mezer", 12, "jen/dlouhá/…"}));

// The window's measure is in pixels and not every character is as wide: what shows fits.
TEST(ShorteningInPixels, WhatShowsFitsTheRoom) {
  const auto pixels = [](std::string_view utf8) {
    int w = 0;
    for (const char c : utf8)
      w += c == 'm' || c == 'w' ? 11 : (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 6 : 0;
    return w;
  };
  const std::string text = "Nastavení a data jsou ve složce /home/mmmm/Dravo.";
  for (int room = 0; room < pixels(text) + 5; ++room) {
    const std::string shown = shortenAtWord(text, pixels, room);
    EXPECT_LE(pixels(shown), room) << shown;
    if (pixels(text) <= room) {
      EXPECT_EQ(shown, text);
    }
  }
}

}  // namespace
}  // namespace dravo
