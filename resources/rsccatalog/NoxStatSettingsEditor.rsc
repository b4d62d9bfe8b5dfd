TabPage.SolutionName = "General"
TabPage.PriorityNb = "5"
TabPage.LongHelpId = "NoxStatSettingsEditor.Help"
