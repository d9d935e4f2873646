#!/usr/bin/env python3
"""What the parts of Qt that the browser's build leaves out weighed in the program.

    tools/wasm_left_out.py WITH.wasm WITHOUT.wasm

WITH and WITHOUT are the program linked against a Qt for WebAssembly with
those parts and against the one without them (packaging/web/
qt-configure-options.txt), each configured with -DTARNWICK_WEB_PROFILING=ON
so that its functions keep their names. Prints the bytes of code that only
WITH has, by the part of Qt each function belongs to (told by its name), and
how much larger WITH's data and whole module are.
"""
import re
import sys

# The parts left out, each with the names of its classes and functions.
PARTS = [
    ('MIME database (and the XML stream reader it reads with)', r'QMime|QXmlStream|QXmlString'),
    ('PDF', r'QPdf'),
    ('ODF writing', r'QTextOdfWriter|QZipWriter|QZipReader|QOpenDocument'),
    ('Markdown reading and writing', r'QTextMarkdown|\bmd_|md4c|MD_'),
    ('QMovie', r'QMovie'),
    ('BMP, PPM and XBM', r'QBmpHandler|QPpmHandler|QXbmHandler|read_dib|write_dib|read_pbm|write_pbm|read_xbm|write_xbm'),
    ('QPicture', r'QPicture'),
    ('undo framework and undo view', r'QUndo'),
    ('session manager', r'QSessionManager'),
    ('tray icon', r'QSystemTrayIcon|QPlatformSystemTrayIcon'),
    ('calendars but the Gregorian', r'QJalali|QHijri|QIslamic|QMilankovic|QJulian'),
    ('shared memory and semaphores', r'QSharedMemory|QSystemSemaphore'),
    ('graphics effects', r'QGraphics\w*Effect|QPixmap\w*Filter'),
    ('graphics view', r'QGraphics'),
    ('MDI area', r'QMdi'),
    ('dock widget', r'QDock'),
    ('calendar widget', r'QCalendarWidget|QCalendarView|QCalendarModel|QCalendarDelegate|QCalendar\w*Validator|QCalToolButton|QPrevNextCalButton'),
    ('date and time edits', r'QDateTimeEdit|QDateEdit|QTimeEdit|QCalendarPopup'),
    ('dial', r'QDial\b|QDialPrivate'),
    ('LCD number', r'QLCDNumber'),
    ('splash screen', r'QSplashScreen'),
    ('tool box', r'QToolBox'),
    ('key sequence edit', r'QKeySequenceEdit'),
    ('font dialog and font combo box', r'QFontDialog|QFontListView|QFontFamilyDelegate|QFontComboBox'),
    ('colour dialog', r'QColorDialog|QColorPicker|QColorLuminancePicker|QColorShower|QColorWell|QColSpinBox|QWellArray|QColorShowLabel|QColorPickingEventFilter'),
    ('wizard', r'QWizard|QWatermarkLabel'),
    ('input dialog', r'QInputDialog'),
    ('error message', r'QErrorMessage'),
    ('progress dialog', r'QProgressDialog'),
    ('column view', r'QColumnView'),
    ('syntax highlighter', r'QSyntaxHighlighter'),
    ('data widget mapper', r'QDataWidgetMapper'),
    ('command link button', r'QCommandLinkButton'),
    ('table widget', r'QTableWidget'),
]
CODE, DATA = 10, 11


def leb128(data, i):
    value = shift = 0
    while True:
        byte = data[i]
        i += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, i


def read_module(path):
    """The module's size without its name section, its data section's size,
    and {function name: bytes of its body}."""
    data = open(path, 'rb').read()
    if data[:4] != b'\0asm':
        sys.exit(f'{path}: not a WebAssembly module')
    i, imported, bodies, names, sizes = 8, 0, [], {}, {}
    while i < len(data):
        section = data[i]
        length, start = leb128(data, i + 1)
        end = start + length
        sizes[section] = sizes.get(section, 0) + end - i
        j = start
        if section == 0:
            name_length, j = leb128(data, j)
            if data[j:j + name_length] == b'name':
                sizes['name'] = end - i
                j += name_length
                while j < end:
                    kind = data[j]
                    sub_length, j = leb128(data, j + 1)
                    if kind == 1:
                        count, k = leb128(data, j)
                        for _ in range(count):
                            index, k = leb128(data, k)
                            text_length, k = leb128(data, k)
                            names[index] = data[k:k + text_length].decode('utf-8', 'replace')
                            k += text_length
                    j += sub_length
        elif section == 2:
            count, j = leb128(data, j)
            for _ in range(count):
                for _ in range(2):  # module and field names
                    text_length, j = leb128(data, j)
                    j += text_length
                kind = data[j]
                j += 1
                if kind == 0:  # a function: its type
                    _, j = leb128(data, j)
                    imported += 1
                elif kind == 1:  # a table: element type, limits
                    flags, j = leb128(data, j + 1)
                    _, j = leb128(data, j)
                    if flags & 1:
                        _, j = leb128(data, j)
                elif kind == 2:  # a memory: limits
                    flags, j = leb128(data, j)
                    _, j = leb128(data, j)
                    if flags & 1:
                        _, j = leb128(data, j)
                else:  # a global: value type, mutability
                    j += 2
        elif section == CODE:
            count, j = leb128(data, j)
            for _ in range(count):
                body, j = leb128(data, j)
                bodies.append(body)
                j += body
        i = end
    if not names:
        sys.exit(f'{path}: no function names (link it with -DTARNWICK_WEB_PROFILING=ON)')
    functions = {}
    for k, body in enumerate(bodies):
        name = names.get(imported + k, f'function {imported + k}')
        functions[name] = functions.get(name, 0) + body
    return len(data) - sizes.get('name', 0), sizes.get(DATA, 0), functions


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with_size, with_data, with_functions = read_module(sys.argv[1])
    without_size, without_data, without_functions = read_module(sys.argv[2])
    parts = {name: 0 for name, _ in PARTS}
    rest = 0
    for function, body in with_functions.items():
        if function in without_functions:
            continue
        part = next((name for name, pattern in PARTS if re.search(pattern, function)), None)
        if part is None:
            rest += body
        else:
            parts[part] += body
    kb = lambda n: f'{n / 1000:8.1f} kB'
    print('code that only the build with them has, by part:')
    for name, size in sorted(parts.items(), key=lambda p: -p[1]):
        print(f'{kb(size)}  {name}')
    print(f'{kb(rest)}  functions of the parts kept that served them (by name in no part above)')
    print(f'{kb(sum(with_functions.values()) - sum(without_functions.values()))}  all code, with what the rest gained or lost')
    print(f'{kb(with_data - without_data)}  data')
    print(f'{kb(with_size - without_size)}  the whole module, without the names')


if __name__ == '__main__':
    main()
