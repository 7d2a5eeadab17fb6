"""Renders the program's pictures to PNG files, from SVG sheets and from tables of icon-font glyphs.

A sheet (*.svg) holds shared <style> and <defs>, and sets of pictures. A set is a nested <svg> whose data-folder
names the output folder and whose other attributes, the size above all, hold for each of its pictures. Each child of
a set is one picture, and its id is the file's name. A picture can <use> any other of its sheet. A set with
data-sizes="16 32..." is drawn at each of those square sizes, into a folder whose "{size}" stands for it.

A table (*.txt) holds headings "[FOLDER WIDTHxHEIGHT GLYPH-SIZE COLOUR]" and under each the rows
"NAME GLYPH [COLOUR]". A colour is "FILL" or "FILL/EDGE", in hexadecimal.
"""

import argparse
import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.sax.saxutils import escape

SVG = "http://www.w3.org/2000/svg"
ICON_FONT = "Material Icons"
CODE_POINTS = "usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"
FONT_FOLDERS = ["usr/share/fonts/opentype", "usr/share/fonts/truetype"]


def sheet_pictures(source):
    """Yields the path and the SVG document of each picture of a sheet."""
    sheet = ET.parse(source).getroot()
    for picture_set in sheet.findall(f"{{{SVG}}}svg"):
        for size in picture_set.attrib.get("data-sizes", "").split() or [None]:
            attributes = sheet.attrib | picture_set.attrib
            folder = attributes["data-folder"]
            if size:
                attributes |= {"width": size, "height": size}
                folder = folder.replace("{size}", size)
            for picture in picture_set:
                document = ET.Element(picture_set.tag, attributes)
                ET.SubElement(document, f"{{{SVG}}}defs").extend(sheet)
                ET.SubElement(document, f"{{{SVG}}}use", href="#" + picture.attrib["id"])
                yield Path(folder, picture.attrib["id"]), ET.tostring(document)


def icon_document(code_point, box, size, colour):
    width, height = map(int, box.split("x"))
    fill, _, edge = colour.partition("/")
    # Each glyph fills a square that stands on the baseline.
    place = f'x="{(width - size) / 2}" y="{(height + size) / 2}"'
    paints = [f'stroke="#{edge}" stroke-width="2" stroke-linejoin="round"'] if edge else []
    paints.append(f'fill="#{fill}"')
    layers = "".join(f"<text {place} {paint}>&#x{code_point};</text>" for paint in paints)
    font = f'font-family="{ICON_FONT}" font-size="{size}" text-rendering="geometricPrecision"'
    return f'<svg xmlns="{SVG}" width="{width}" height="{height}" {font}>{layers}</svg>'.encode()


def table_pictures(source, fonts_root):
    """Yields the path and the SVG document of each icon of a table."""
    code_points = dict(re.findall(r'"(\w+)": (\w+)', (fonts_root / CODE_POINTS).read_text()))
    for line in source.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            folder, box, size, usual_colour = line.strip("[]").split()
        elif line and not line.startswith("#"):
            name, glyph, *own_colour = line.split()
            if glyph not in code_points:
                raise SystemExit(f"{source}: the icon font has no glyph {glyph}")
            colour = own_colour[0] if own_colour else usual_colour
            yield Path(folder, name), icon_document(code_points[glyph], box, int(size), colour)


def table_paths(source):
    """Yields the path of each icon of a table."""
    folder = None
    for line in source.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            folder = line.strip("[]").split()[0]
        elif line and not line.startswith("#"):
            yield Path(folder, line.split()[0])


def draws_icon_font(element, family, by_id):
    """Whether the element, or what it uses, writes in the icon font, where it inherits the family given."""
    family = element.get("font-family", family)
    if element.tag == f"{{{SVG}}}text" and family == ICON_FONT and "".join(element.itertext()).strip():
        return True
    used = by_id.get(element.get("href", "").removeprefix("#")) if element.tag == f"{{{SVG}}}use" else None
    return any(draws_icon_font(child, family, by_id) for child in [*element, *([used] if used is not None else [])])


def icon_font_pictures(source):
    """The paths of the pictures of a sheet or a table that are drawn, wholly or in part, with the icon font's glyphs:
    a table's every icon, and each picture of a sheet with a text that inherits the font's family."""
    if source.suffix != ".svg":
        return set(table_paths(source))
    found = set()
    for path, document in sheet_pictures(source):
        root = ET.fromstring(document)
        by_id = {element.get("id"): element for element in root.iter() if element.get("id")}
        if draws_icon_font(root.find(f"{{{SVG}}}use"), root.get("font-family"), by_id):
            found.add(path)
    return found


def font_environment(fonts_root, scratch):
    """Returns an environment with the unpacked fonts and no others, so that every machine draws alike."""
    folders = "".join(f"<dir>{escape(str(fonts_root.resolve() / folder))}</dir>" for folder in FONT_FOLDERS)
    config = scratch / "fonts.conf"
    config.write_text(f"<fontconfig>{folders}<cachedir>{escape(str(scratch))}</cachedir></fontconfig>")
    return os.environ | {"FONTCONFIG_FILE": str(config)}


def render(document, target, environment):
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--output", target], input=document, env=environment, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("fonts_root", type=Path, help="where the font packages are unpacked")
    parser.add_argument("output", type=Path, help="the folder that the pictures' folders go into")
    parser.add_argument("sources", type=Path, nargs="+")
    args = parser.parse_args()

    pictures = []
    for source in args.sources:
        pictures += sheet_pictures(source) if source.suffix == ".svg" else table_pictures(source, args.fonts_root)

    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(os.cpu_count()) as pool:
        environment = font_environment(args.fonts_root, Path(scratch))
        jobs = [pool.submit(render, svg, args.output / f"{path}.png", environment) for path, svg in pictures]
        for job in jobs:
            job.result()


if __name__ == "__main__":
    main()
