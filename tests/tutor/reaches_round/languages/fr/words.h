// The language's own header, which its files may include.
#pragma once
