#!/usr/bin/env bash
# Runs a command in a pseudo-terminal, where Wine gives a program a real console.
SHELL=$BASH exec script --quiet --return /dev/null \
  --command "stty cols 200 rows 50 && ${*@Q}" </dev/null
