# The read-out over the panel in play: labels in 12 pt bold at y 505, values in 24 pt at y 530.
# Points, hits and misses move 8 pixels left for every digit beyond the first; escapes and the
# level stay where they are. Each value is checked by the first inked column of its first glyph
# and the blank column before it.
tick 27
click 400 152
tick 25
tick
move 400 100
tick
# The start of a game: 0 points at 67, 0 hits at 217, 0 misses at 367, 0 escapes at 517, level 1
# at 717 (a "0" inks from one pixel right of its place, a "1" from three).
expect-pixel 68 548 #393429
expect-pixel 67 548 #FFEBCE
expect-pixel 218 548 #393429
expect-pixel 217 548 #FFEBCE
expect-pixel 368 548 #393429
expect-pixel 367 548 #FFEBCE
expect-pixel 518 548 #393429
expect-pixel 517 548 #FFEBCE
expect-pixel 720 541 #393831
expect-pixel 719 541 #E7DBBD
# The labels: "Очки:" at 55, "Попаданий:" at 184.
expect-pixel 56 512 #080808
expect-pixel 55 512 #FFEFDE
expect-pixel 185 509 #080808
expect-pixel 184 509 #736D63
# No cheat mark.
expect-pixel 1 512 #A55D29
# 12 hits at 209; 117 points at 51.
set Hits 12
set Misses 3
tick
expect-pixel 212 541 #393831
expect-pixel 211 541 #E7DBBD
expect-pixel 54 541 #393831
expect-pixel 53 541 #E7DBBD
# 256 hits at 201, 1560 misses at 343, 1000 points at 43.
set Hits 256
set Misses 1560
tick
expect-pixel 203 539 #181810
expect-pixel 202 539 #FFEFCE
expect-pixel 346 541 #393831
expect-pixel 345 541 #E7DBBD
expect-pixel 46 541 #393831
expect-pixel 45 541 #E7DBBD
# Negative points: "-3" at 67, not shifted. A used code shows the cheat mark at 0, 505.
set Hits 0
set Misses 3
set Cheated 1
tick
expect-pixel 68 550 #292821
expect-pixel 67 550 #FFEBC6
expect-pixel 1 512 #080400
# Escapes and the level never move, however long.
set Escaped 11
set Level 10
tick
expect-pixel 520 541 #393831
expect-pixel 519 541 #E7DBBD
expect-pixel 720 541 #393831
expect-pixel 719 541 #E7DBBD
# The quit question keeps the read-out.
key escape
tick 2
expect CurScreen == 2
expect-pixel 68 550 #292821
expect-pixel 1 512 #080400
expect-pixel 520 541 #393831
