#pragma once
// Names as the import compares them: a player's name in a league's file ("Tim Stützle",
// "Ryan O'Reilly", "Oliver Ekman-Larsson") and the name a commissioner typed into the pool
// ("Tim Stutzle", "Oreilly", "Ekman-larsson") are the same name once case, accents and
// punctuation are set aside.

#include <cstddef>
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

// The general way of FoldedName and PoolLengthName, through the Unicode tables whatever the
// name. The two above take a name that is all ASCII (most of a league's) a short way
// of their own, with no normalisation, to the same result: these are what it is checked by.
std::string FoldedNameByUnicode(std::string_view utf8);
std::string PoolLengthNameByUnicode(std::string_view utf8);

// A piece of a name of the files (a given name, a surname) folded once, so that the names a
// matcher makes of the pieces ("Connor McDavid", "McDavid, Connor", "C. McDavid") are folded
// from them without folding each again.
struct FoldedPiece {
  std::string text;    // UTF-8, as the file gives it
  std::string folded;  // FoldedName(text)
  size_t poolLength;   // its characters composed, as PoolLengthName counts them
};
FoldedPiece FoldedPieceOf(std::string_view utf8);

// FoldedFileName(piece.text), from the piece.
std::string FoldedFileName(const FoldedPiece& piece);

// FoldedFileName(first.text + between + second.text), where `between` is ASCII punctuation
// that folds to one blank (" ", ", ", ". "). Folding takes each character alone and neither
// side composes with such punctuation, so where the whole is within the pool's 30 characters
// it is the two folded pieces with a blank between; where the cut falls in it, the whole is
// cut and folded.
std::string FoldedFileName(const FoldedPiece& first, std::string_view between,
                           const FoldedPiece& second);
