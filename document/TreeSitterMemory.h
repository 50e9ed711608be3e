// Tree-sitter allocates a small block for almost every node a parse makes,
// and frees many of them again before the parse ends. The C library keeps
// only a few freed blocks per size for each thread and returns the others to
// its arenas, under a lock: two threads loading a workspace spent a fifth
// more CPU together than one thread alone, most of it in those locks. Here
// each thread keeps the small blocks it frees, up to a budget, and its next
// allocations of their size take them back first.
#pragma once

// Makes tree-sitter allocate through the per-thread caches, once per process;
// safe at any time, as the cached blocks are the C library's own. Nothing
// changes in a build with AddressSanitizer, which must see every free.
void cacheTreeSitterBlocks();
