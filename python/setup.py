# Packages the module that CMake built (stavora/ holds the extension beside the Python
# files): nothing is compiled here, and the wheel is tagged for this interpreter and platform.
from setuptools import setup
from setuptools.dist import Distribution


class PrebuiltExtension(Distribution):
    def has_ext_modules(self):
        return True


setup(
    distclass=PrebuiltExtension,
    packages=["stavora"],
    package_data={"stavora": ["_stavora*.so", "*.pyi", "py.typed"]},
    zip_safe=False,
)
