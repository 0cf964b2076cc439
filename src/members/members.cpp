namespace members {}
