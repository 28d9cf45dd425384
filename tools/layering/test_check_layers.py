import io
import os
import tempfile
import unittest
from contextlib import redirect_stdout

import check_layers


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)


LAYERS = 'lib/low\nlib/high\nlib/high/top\napp\n'


class CheckLayersTest(unittest.TestCase):
    def run_check(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, files)
            make_tree(root, {'layers.txt': layers})
            out = io.StringIO()
            with redirect_stdout(out):
                status = check_layers.main(['--root', root, '--layers', os.path.join(root, 'layers.txt')])
            return status, out.getvalue().splitlines()

    def test_includes_down_or_within_a_layer_pass(self):
        status, faults = self.run_check({
            'lib/low/a.h': '#pragma once\n#include <vector>\n',
            'lib/high/b.h': '#include "lib/low/a.h"\n#include "lib/high/c.h"\n',
            'lib/high/c.h': '',
            'lib/high/top/d.cpp': '#include "lib/high/b.h"\n#include "e.h"\n',
            'lib/high/top/e.h': '',
            'app/main.cpp': '#include "lib/high/top/e.h"\n#include "generated/x.h"\n',
        })
        self.assertEqual((status, faults), (0, []))

    def test_faults_name_the_offending_line(self):
        cases = [
            ('include of a layer above',
             {'lib/low/a.cpp': '\n#include "lib/high/b.h"\n', 'lib/high/b.h': ''},
             'lib/low/a.cpp:2: includes lib/high/b.h, a layer above (lib/low is below lib/high)'),
            ('the longest folder decides the layer',
             {'lib/high/b.h': '#include "lib/high/top/c.h"\n', 'lib/high/top/c.h': ''},
             'lib/high/b.h:1: includes lib/high/top/c.h, a layer above (lib/high is below lib/high/top)'),
            ('the longest folder decides the layer, listed first',
             {'lib/high/top/c.h': '#include "lib/high/b.h"\n', 'lib/high/b.h': ''},
             'lib/high/top/c.h:1: includes lib/high/b.h, a layer above (lib/high/top is below lib/high)',
             'lib/high/top\nlib/high\n'),
            ('an include beside the file is taken there',
             {'lib/low/a.cpp': '# include "../high/b.h"\n', 'lib/high/b.h': ''},
             'lib/low/a.cpp:1: includes lib/high/b.h, a layer above (lib/low is below lib/high)'),
            ('a source in no layer',
             {'lib/stray.cpp': ''},
             'lib/stray.cpp: in no layer'),
        ]
        for name, files, fault, *layers in cases:
            with self.subTest(name):
                status, faults = self.run_check(files, *layers)
                self.assertEqual((status, faults), (1, [fault]))

    def test_listed_upward_includes_pass_while_they_hold(self):
        files = {'lib/low/a.cpp': '#include "lib/high/b.h"\n', 'lib/high/b.h': ''}
        layers = LAYERS + 'upward lib/low/a.cpp -> lib/high/b.h\n'
        self.assertEqual(self.run_check(files, layers), (0, []))
        files['lib/low/a.cpp'] = '#include "lib/low/c.h"\n'
        files['lib/low/c.h'] = ''
        self.assertEqual(self.run_check(files, layers),
                         (1, ['upward lib/low/a.cpp -> lib/high/b.h: no longer included upward; drop the line']))

    def test_malformed_layers_file_fails(self):
        status, faults = self.run_check({}, 'lib/low lib/high\n')
        self.assertEqual(status, 1)
        self.assertIn('one folder per line', faults[0])


if __name__ == '__main__':
    unittest.main()
