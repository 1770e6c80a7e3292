#pragma once
// The icons of the tree tests. Their art is in the .txt files beside them; tools/icons/draw_icons.py --art makes the
// .ico files.

#define IDI_TREE_FOLDER 301
#define IDI_TREE_OPEN 302
#define IDI_TREE_RECORD 303
#define IDI_TREE_LOCKED 304
