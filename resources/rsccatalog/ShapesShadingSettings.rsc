TabPage.SolutionName = "General"
TabPage.WorkbenchName = "Display"
TabPage.PriorityNb = "10"
