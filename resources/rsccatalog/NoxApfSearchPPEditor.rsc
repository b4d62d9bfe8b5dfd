TabPage.SolutionName = "General"
TabPage.PriorityNb = "3"
TabPage.LongHelpId = "NoxApfSearchPPEditor.Help"
