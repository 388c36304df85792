/*
 * Stores the fill tiles as text and answers whether a given cell is set, repeating each tile every
 * 8 cells in both directions.
 */
#pragma once

#include <string_view>

namespace ImageRendering {

// Tiles of 8 x 8 cells, each written as its rows from the bottom one up.
inline constexpr std::string_view FillPatterns[] = {
    "XXXXXXXX XXXXXXXX XXXXXXXX XXXXXXXX XXXXXXXX XXXXXXXX XXXXXXXX XXXXXXXX",
    "X...X... ........ ........ ........ X...X... ........ ........ ........",
    "X.X.X.X. ........ X.X.X.X. ........ X.X.X.X. ........ X.X.X.X. ........",
    "XXXXXXXX X...X... X...X... X...X... XXXXXXXX X...X... X...X... X...X...",
    "X......X .X....X. ..X..X.. ...XX... ...XX... ..X..X.. .X....X. X......X",
    "X...X... X...X... X...X... X...X... X...X... X...X... X...X... X...X...",
    "XXXXXXXX ........ ........ ........ XXXXXXXX ........ ........ ........",
    "...X.... ..X..... .X...... X....... .......X ......X. .....X.. ....X...",
    "....X... .....X.. ......X. .......X X....... .X...... ..X..... ...X....",
    "XXXX.... XXXX.... XXXX.... XXXX.... ....XXXX ....XXXX ....XXXX ....XXXX",
    "X....... .X...... ..X..... ........ ......X. .....X.. ....X... ........",
    "...X.X.. ....XX.. XX..X... .XXXX..X X..XXXX. ...X..XX ..XX.... ..X.X...",
    "XXXXX... .XXX.X.. ..X...X. .X...XXX X...XXXX ...X.XXX ..X...X. .XXX...X",
};

// A row takes 9 characters, its 8 cells and the space after them. Column 13 in row 10 is thus cell
// 5 of row 2, at 2 * 9 + 5 = 23. `pattern` must be 0 to 12, and the position must not be negative,
// since % would keep the sign.
constexpr bool IsPatternSet(int pattern, int column, int rowFromBottom) {
    constexpr int kSide = 8;
    return FillPatterns[pattern][rowFromBottom % kSide * (kSide + 1) + column % kSide] == 'X';
}

}  // namespace ImageRendering
