# After a failed loading the window system can close the loading window (Alt+F4, a close
# button): the program ends with status 1.
expect MessageBox.Visible == 1
key enter
tick 3
expect Form2.Visible == 1
close
expect Program.Ended == 1
expect Program.ExitCode == 1
