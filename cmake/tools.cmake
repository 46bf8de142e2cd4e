# Design-time command-line tools (each folder under tools/ is one program).
