# "[" ends the program at once, from any screen, and writes no records file.
expect-file "data\zu3.zu3" missing
tick 5
type "["
expect Program.Ended == 1
expect-file "data\zu3.zu3" missing
