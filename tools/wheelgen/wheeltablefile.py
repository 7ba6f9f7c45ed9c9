"""Writing a wheel table in the format of data/wheels, as the offline wheel scripts do."""

import os


def write_if_smaller(folder, pool, guarantee, tickets, replace=False, ticket_size=6):
    """Writes <pool><ticket size><guarantee>.txt: the tickets (numbers 1..pool) ascending, one line
    of two-digit numbers each, LF ends. An existing table that is not larger stays unless `replace`."""
    path = os.path.join(folder, f"{pool:02d}{ticket_size}{guarantee}.txt")
    if os.path.exists(path) and not replace:
        with open(path) as standing:
            if sum(1 for line in standing if line.strip()) <= len(tickets):
                print(f"{path}: kept, it is not larger than {len(tickets)} tickets")
                return
    with open(path, "w", newline="\n") as table:
        for ticket in sorted(tickets):
            table.write("".join(f"{n:02d}" for n in ticket) + "\n")
    print(f"{path}: {len(tickets)} tickets written")
