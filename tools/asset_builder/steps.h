#pragma once

// The builder's steps. Each fills one part of the data folder.

#include "files.h"

namespace kestrow::assets {

/// Writes atlas.png and its table atlas.txt, which has a line for each stored copy of a frame,
/// largest first: `name frame width height originX originY x y w h`. The size and origin are the
/// frame's at scale 1, and the rectangle of the atlas covers that whole size.
void buildAtlas(const Path& manifest, const Path& iconFont, const Path& outputFolder);

/// Writes sheet0.png to sheet2.png and catalogue.txt, which has a line for each emoji, shortest
/// sequence first: its sheet and its cell's x and y, then its code points in hexadecimal. The
/// files of `svgFolder` are named by their code points, joined by '-'.
void buildEmoji(const Path& svgFolder, const Path& outputFolder);

/// Compiles each <code>.txt into <code>.lang. Fails, before writing anything, unless all of them
/// have the keys and placeholders of the base language.
void buildLanguages(const Path& sourceFolder, const Path& outputFolder);

/// Picks the passwords that the game refuses from a list with the most common ones first.
void buildPasswords(const Path& wordList, const Path& outputFile);

/// Synthesises the sounds as WAV files.
void buildSounds(const Path& outputFolder);

}  // namespace kestrow::assets
