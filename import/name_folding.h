#pragma once
// Names as the import compares them: a player's name in a league's file ("Tim Stützle",
// "Ryan O'Reilly", "Oliver Ekman-Larsson") and the name a commissioner typed into the pool
// ("Tim Stutzle", "Oreilly", "Ekman-larsson") are the same name once case, accents and
// punctuation are set aside.

#include <string>
#include <string_view>

// The folded form of a UTF-8 name: its compatibility decomposition without the combining
// marks, in lower case, the letters that do not decompose spelt in Latin letters (ø as o,
// ß as ss, æ as ae, ł as l, ...); hyphens, dashes and full stops as blanks, every other
// character that is neither a letter nor a digit left out (apostrophes, commas, symbols,
// controls, bytes that are not UTF-8); blanks of any kind as one, none at either end.
// "Jean-Guy  O'Reilly" folds to "jean guy oreilly", "C. McDavid" to "c mcdavid".
std::string FoldedName(std::string_view utf8);

// The first 30 characters of a UTF-8 name, as the pool keeps a longer name typed: one
// character of the pool (a code-page byte) stands for one composed character of the file,
// so a name given decomposed (u and a combining diaeresis) counts as it reads.
std::string PoolLengthName(std::string_view utf8);

// A name of a league's file folded as the pool would hold it: its first 30 characters.
// The cut comes before the folding, as the program cuts what was typed; folded first,
// a long name would differ from the stored one wherever folding changes a length.
std::string FoldedFileName(std::string_view utf8);

// A name the pool holds (code-page 437 bytes), folded: its glyphs as UTF-8, then folded.
std::string FoldedPoolName(std::string_view cp437);
