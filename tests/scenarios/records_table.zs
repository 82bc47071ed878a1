# The records screen writes the table read from the file, 16 pt bold black Times New Roman: the
# place at x 320, the name at 350 and the score at 520, row n at y 23 * n + 100. Each pixel below
# lies inside a letter of the fixture's table (row 1 "1 Иван 1200", row 10 "10 Zed -5").
tick 27
# The click re-reads the file, whatever the table held before.
set RecordScores[1] 7
set RecordNames[1] "nobody"
click 400 202
expect RecordScores[1] == 1200
expect RecordNames[1] == "Иван"
expect RecordNames[7] == "Borис"
expect RecordScores[10] == -5
tick 25
expect CurScreen == 7
# The first frame of the screen, at level 0: the text without the picture.
tick
expect-pixel 300 100 != #F7BA29
expect-pixel 324 129 #000000
expect-pixel 352 128 #000000
expect-pixel 524 129 #000000
expect-pixel 324 336 #000000
expect-pixel 352 335 #000000
expect-pixel 522 343 #000000
expect-pixel 323 128 != #000000
# At the full level, over the picture.
tick 25
expect FadeLevel == 250
expect-pixel 300 100 #F7BA29
expect-pixel 324 129 #000000
expect-pixel 352 128 #000000
expect-pixel 524 129 #000000
expect-pixel 324 336 #000000
expect-pixel 352 335 #000000
expect-pixel 522 343 #000000
# Still written while the screen fades out.
click 300 400
tick 20
expect CurScreen == 7
expect-pixel 524 129 #000000
tick 5
expect CurScreen == 0
tick
expect-pixel 524 129 != #000000
# Never on the help or the about screen.
tick 26
click 400 252
tick 26
expect CurScreen == 6
expect-pixel 324 129 != #000000
expect-pixel 524 129 != #000000
tick 25
expect-pixel 324 129 != #000000
expect-pixel 352 128 != #000000
expect-pixel 524 129 != #000000
expect-pixel 522 343 != #000000
click 300 400
tick 51
click 400 302
tick 51
expect CurScreen == 5
expect-pixel 324 129 != #000000
expect-pixel 352 335 != #000000
