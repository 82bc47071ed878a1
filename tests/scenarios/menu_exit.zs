# Item 5 closes the main window, which ends the program; nothing is written.
tick 2
click 400 352
expect Program.Ended == 1
expect ClickItem == 5
expect-file "data\zu3.zu3" missing
