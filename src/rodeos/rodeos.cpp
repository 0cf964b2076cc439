namespace rodeos {}
