# Started from a folder without the game's data: one message that says where the game looked for
# it, and once it is read, the end, with status 1. No loading window is left standing.
expect MessageBox.Visible == 1
expect MessageBox.Count == 1
expect MessageBox.Text contains "Не найдена папка с данными игры"
expect MessageBox.Text contains "data"
expect Form2.Visible == 0
key enter
expect Program.Ended == 1
expect Program.ExitCode == 1
expect MessageBox.Count == 1
expect DXDraw.Initialized == 0
