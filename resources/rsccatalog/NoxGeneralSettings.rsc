TabPage.SolutionName = "General"
TabPage.PriorityNb = "1"
TabPage.LongHelpId = "NoxGeneralSettings.Help"
