TabPage.SolutionName = "General"
TabPage.WorkbenchName = "Display"
TabPage.PriorityNb = "3"
TabPage.LongHelpId = "NoxTreeManipSettings.Help"
