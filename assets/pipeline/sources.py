"""Finds the modules that make assets, and fingerprints what each depends on."""
import hashlib
import re
from functools import cache

_BUILD = re.compile(r"^def build\(", re.MULTILINE)
_IMPORT = re.compile(r"^[ \t]*(?:from ([\w.]+) )?import (\([^)]*\)|.*)", re.MULTILINE)
_NOT_DATA = {".py", ".pyc", ".md"}
# Whatever a module makes passes through this one.
_WRITER = "pipeline.output"


def digest(*parts):
    return hashlib.sha1(repr(parts).encode()).hexdigest()


class Sources:
    def __init__(self, root):
        self.root = root
        self._paths = {self._module_name(path): path for path in sorted(root.rglob("*.py"))}
        self._texts = {name: path.read_text(encoding="utf-8") for name, path in self._paths.items()}
        self._imports = cache(self._find_imports)
        self._data = cache(self._digest_data)
        self._code = cache(lambda module: digest(module, self._texts[module]))

    def makers(self):
        """The modules that define `build`."""
        return [name for name, text in self._texts.items() if _BUILD.search(text)]

    def label(self, module):
        return str(self._paths[module].relative_to(self.root.parent))

    def fingerprint(self, module):
        """Changes with the module, the local modules that it imports and the data files in its folder."""
        needed, waiting = set(), [module, _WRITER]
        while waiting:
            name = waiting.pop()
            if name in self._texts and name not in needed:
                needed.add(name)
                waiting += self._imports(name)
        return digest(module, [self._code(name) for name in sorted(needed)], self._data(self._paths[module].parent))

    def _module_name(self, path):
        return ".".join(path.relative_to(self.root).with_suffix("").parts).removesuffix(".__init__")

    def _find_imports(self, module):
        package = self._paths[module].parent.relative_to(self.root).parts
        found = [module.rpartition(".")[0]]
        for origin, names in _IMPORT.findall(self._texts[module]):
            base = [part for part in origin.split(".") if part]
            if dots := len(origin) - len(origin.lstrip(".")):
                base = [*package[:len(package) - dots + 1], *base]
            found.append(".".join(base))
            found += [".".join([*base, name]) for name in re.findall(r"[\w.]+", names)]
        return found

    def _digest_data(self, folder):
        files = [path for path in sorted(folder.rglob("*")) if path.suffix not in _NOT_DATA and path.is_file()]
        return digest([(str(path.relative_to(folder)), path.read_bytes()) for path in files])
