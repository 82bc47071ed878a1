# The picture of the game for the README and the software centres: the last level, its five
# zumbras on their way in from every side, and the cross-hair on one of them.
seed 11
tick 30
click 400 150
set Hits 231
set Misses 17
tick 150
set Escaped 3
move 400 300
tick 1
shot screenshot.png
