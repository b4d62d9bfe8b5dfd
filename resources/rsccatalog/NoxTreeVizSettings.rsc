TabPage.SolutionName = "General"
TabPage.WorkbenchName = "Display"
TabPage.PriorityNb = "2"
TabPage.LongHelpId = "NoxTreeVizSettings.Help"
