"""Turns the style presets' sources into the scrambled style files that the program reads.

A source is an INI file of rules, applied from top to bottom after those of the source it extends:

    [Preset]            extends: another source's name; cell_styles: the names of the styles, in order
    [Page]              keys of the page style
    [*]                 keys of every cell style
    [Jump, Back, Home]  keys of the cell styles named
"""

import argparse
import configparser
from pathlib import Path


def names(text):
    return [name.strip() for name in text.split(",")]


def read_rules(source):
    """Returns the (targets, keys) pairs of a source, led by those that it inherits."""
    ini = configparser.ConfigParser(interpolation=None)
    ini.read_string(source.read_text(encoding="utf-8"), str(source))
    parent = ini.get("Preset", "extends", fallback=None)
    inherited = read_rules(source.with_stem(parent)) if parent else []
    return inherited + [(names(section), dict(ini[section])) for section in ini.sections()]


def keys_for(rules, *wanted):
    """Merges the rules that name one of the wanted targets; the later rule wins."""
    return {key: value for targets, keys in rules if set(targets) & set(wanted) for key, value in keys.items()}


def format_group(name, keys):
    lines = [f"[{name}]"]
    for key, value in keys.items():
        # Style files always spell out a colour's alpha.
        lines.append(f"{key}={value.ljust(8, 'F') if key.endswith('_color') else value}")
    return "\n".join(lines) + "\n"


def style_text(source):
    rules = read_rules(source)
    styles = names(keys_for(rules, "Preset")["cell_styles"])
    unknown = {target for targets, _ in rules for target in targets} - {"Preset", "Page", "*", *styles}
    if unknown:
        raise SystemExit(f"{source}: no cell style is named {', '.join(sorted(unknown))}")

    groups = {"File": {"format_version": "1"}, "Board": {"n_cell_styles": len(styles)}}
    for number, name in enumerate(styles, start=1):
        groups[f"CellStyle{number}"] = {"name": name} | keys_for(rules, "*", name)
    groups["PageStyle"] = keys_for(rules, "Page")
    return "\n".join(format_group(name, keys) for name, keys in groups.items())


def scramble(data):
    return bytes(byte ^ ((73 * i + 29 * len(data) + 165) % 256) for i, byte in enumerate(data))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output", type=Path, help="the folder of the style files")
    parser.add_argument("sources", type=Path, nargs="+")
    args = parser.parse_args()

    args.output.mkdir(parents=True, exist_ok=True)
    for source in args.sources:
        (args.output / source.stem).write_bytes(scramble(style_text(source).encode()))


if __name__ == "__main__":
    main()
