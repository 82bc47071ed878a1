# A game in which a code was used never enters the table, whatever its points.
tick 30
click 400 150
tick 30
set CheatMode 4
tick
expect Cheated == 1
set Hits 500
set NextScreen 15
tick 3
expect CurScreen == 15
expect Form1.Visible == 0
expect-file "data\zu3.zu3" missing
