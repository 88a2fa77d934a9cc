#pragma once

// The C library's heap, tuned once for the whole program before anything else runs.
//
// Two of the program's jobs free large blocks and soon need them again: a list of 10,000 units
// is some 15 MB of values, freed when its window lets go of it and made again at the next
// reload, and a PDF file or a printer's job compresses each page through buffers of a few
// hundred kilobytes. By default the C library maps such blocks on their own and hands freed
// memory back to the system at once, so each list and each page then takes its pages fresh (a
// page fault each), which costs more than reading the file or drawing the page. Blocks of up to
// 32 MB are therefore taken from the heap, and up to 64 MB of freed memory is kept at its top
// for the next one.
void KeepFreedMemoryForReuse();
