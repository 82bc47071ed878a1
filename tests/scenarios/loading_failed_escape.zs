# After a failed loading the loading window stands, and has the keys: Esc closes it, which ends
# the program that could not start, with status 1.
expect MessageBox.Visible == 1
key enter
tick 3
expect Form2.Visible == 1
expect Program.Ended == 0
key escape
expect Program.Ended == 1
expect Program.ExitCode == 1
